// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/rounds_range.h"

#include <algorithm>

#include "records/local_calendar.h"

namespace vesprill {

// Converts a RoundsRange to the key set.ini keeps and back, and trims a list of rounds to one
// range. Reading a key only tries Today and ThirtyDays, so "all" and any unknown key both give
// All. roundsInRange expects the rounds sorted by start time, oldest first.
const char* roundsRangeKey(RoundsRange range) {
    switch (range) {
        case RoundsRange::Today:
            return "today";
        case RoundsRange::ThirtyDays:
            return "30days";
        default:
            return "all";
    }
}

// Only Today and ThirtyDays are compared; every other key falls through to All.
RoundsRange roundsRangeOfKey(std::string_view key) {
    for (const RoundsRange range : {RoundsRange::Today, RoundsRange::ThirtyDays}) {
        if (key == roundsRangeKey(range)) {
            return range;
        }
    }
    return RoundsRange::All;
}

std::vector<KeptRound> roundsInRange(std::vector<KeptRound> rounds, RoundsRange range,
                                     std::int64_t nowMilliseconds) {
    if (range == RoundsRange::All) {
        return rounds;
    }
    // Today starts at the local midnight before now; ThirtyDays asks for the midnight 29 days
    // before that, so today and the twenty-nine days before it.
    const std::int64_t from =
        localMidnightBefore(nowMilliseconds, range == RoundsRange::Today ? 0 : 29);
    // The binary search relies on the oldest-first order and finds the first round starting at or
    // after from.
    const auto first = std::partition_point(
        rounds.begin(), rounds.end(),
        [from](const KeptRound& round) { return round.startedAtMilliseconds < from; });
    rounds.erase(rounds.begin(), first);
    return rounds;
}

}  // namespace vesprill
