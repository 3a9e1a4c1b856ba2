// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// The words axis from 0 to top, a tick every step: steps of 1, 2, 5 or 10 (then 20, 50, 100
// …), the finest that gives at most eight ticks, with the top above the best
// so that its point is not cut by the chart's edge. That gives four ticks at least.
struct WordTicks {
    int step = 1;
    int top = 3;
    int count() const { return top / step + 1; }
};
WordTicks wordTicks(int best);

}  // namespace vesprill
