// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/round_records.h"

namespace vesprill {

// One point of a set's chart of words over time.
struct ChartPoint {
    std::int64_t atMilliseconds = 0;  // the round's start, or the local day's midnight
    int words = 0;                    // the round's, or the day's best
    double meanWords = 0;             // the round's words, or the day's mean
    int rounds = 1;                   // rounds the point stands for
    double movingAverage = 0;         // of meanWords over this point and the nine before it
};

// Rounds to plot, oldest first: one point a round while they are at most room, else one a
// day of the local time zone (the day's best, with its mean).
std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, std::size_t room);

// What a screen reader says of the set's rounds, and what the chart's best line shows.
struct RoundsAtAGlance {
    int rounds = 0;
    int best = 0;
    double mean = 0;
};
RoundsAtAGlance roundsAtAGlance(const std::vector<KeptRound>& rounds);

}  // namespace vesprill
