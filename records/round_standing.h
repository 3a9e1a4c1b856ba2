// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace vesprill {

// How a round just kept compares with the earlier rounds of its set. Both are empty for the
// first round.
struct RoundStanding {
    std::optional<int> earlierBest;    // the most words of any earlier round
    std::optional<int> previousWords;  // the words of the last earlier round
};

}  // namespace vesprill
