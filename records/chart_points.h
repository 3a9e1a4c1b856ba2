// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/round_records.h"

namespace vesprill {

// What each point of a set's chart stands for: a round, or the rounds of a local day, week
// or month.
enum class ChartGrouping { Rounds, Days, Weeks, Months };

// One point of a set's chart of words, placed by its order among the points.
struct ChartPoint {
    std::int64_t atMilliseconds = 0;  // the round's start, or the start of the local period
    int words = 0;                    // the round's, or the period's best
    double meanWords = 0;             // the round's words, or the period's mean
    int rounds = 1;                   // rounds the point stands for
    double movingAverage = 0;         // of meanWords over this point and the nine before it
    int bestSoFar = 0;                // the most words of this point and every one before it
    // Seconds of kana entry and of conversion in the round, or the period's mean of them,
    // over the rounds an input method composed; none when there were none.
    std::optional<double> kanaSeconds = std::nullopt;
    std::optional<double> conversionSeconds = std::nullopt;
    int composedRounds = 0;
};

// One point a round while the rounds are at most room; else one a day, a week or a month,
// the first of them that gives at most room points (months when none does).
ChartGrouping chartGrouping(const std::vector<KeptRound>& rounds, std::size_t room);

// The rounds, oldest first, as points of that grouping.
std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, ChartGrouping grouping);
std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, std::size_t room);

// What the window's summary says of the rounds shown, and what the chart's best line shows.
struct RoundsAtAGlance {
    int rounds = 0;
    int best = 0;
    double mean = 0;
    double recentMean = 0;  // of the last ten rounds, or of all when there are fewer
};
RoundsAtAGlance roundsAtAGlance(const std::vector<KeptRound>& rounds);

}  // namespace vesprill
