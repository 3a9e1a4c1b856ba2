// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "records/round_records.h"

namespace vesprill {

// Which of a set's rounds the records window shows: today's (since the local midnight), the
// last thirty days' (today and the twenty-nine before it), or all.
enum class RoundsRange { Today, ThirtyDays, All };

// As set.ini keeps it: "today", "30days", "all". Anything else reads as All.
const char* roundsRangeKey(RoundsRange range);
RoundsRange roundsRangeOfKey(std::string_view key);

// The rounds, oldest first, that fall in the range as it stands at `now`.
std::vector<KeptRound> roundsInRange(std::vector<KeptRound> rounds, RoundsRange range,
                                     std::int64_t nowMilliseconds);

}  // namespace vesprill
