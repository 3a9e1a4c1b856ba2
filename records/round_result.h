// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/round_summary.h"
#include "records/round_standing.h"

namespace vesprill {

// What the window shows at the end of a round: its words, speed and misses, then how it
// stands against the earlier rounds of its set, or, with no standing, that it was not kept;
// last, when an input method composed it, its kana entry and conversion in whole seconds,
// and its wrong candidates when it had any.
std::vector<std::string> roundResultLines(const RoundSummary& round,
                                          const std::optional<RoundStanding>& standing);

}  // namespace vesprill
