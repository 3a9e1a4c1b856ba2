// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/word_ticks.h"

#include <algorithm>
#include <climits>

namespace vesprill {

namespace {

constexpr int kMostTicks = 8;
constexpr int kFewestTicks = 4;

}  // namespace

WordTicks wordTicks(int best) {
    // A negative best counts as 0, and the cap keeps every step and top tried below INT_MAX.
    best = std::clamp(best, 0, INT_MAX / 100);
    for (int decade = 1;; decade *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * decade;
            // The next multiple of step above best, but at least three steps up: best 17 with step
            // 5 gives top 20 and five ticks.
            const int top = std::max((best / step + 1) * step, (kFewestTicks - 1) * step);
            if (top / step + 1 <= kMostTicks) {
                return {step, top};
            }
        }
    }
}

}  // namespace vesprill
