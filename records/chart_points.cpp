// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/chart_points.h"

#include <algorithm>

#include "records/local_calendar.h"

namespace vesprill {

namespace {

// Points the moving average covers, the current one included.
constexpr std::size_t kMovingAverageSpan = 10;
// Rounds the recent mean covers, counted back from the newest.
constexpr std::size_t kRecentRounds = 10;

// chartGrouping and chartPoints ask only for Days, Weeks or Months here, so Rounds never reaches
// the default.
CalendarUnit unitOf(ChartGrouping grouping) {
    switch (grouping) {
        case ChartGrouping::Days:
            return CalendarUnit::Day;
        case ChartGrouping::Weeks:
            return CalendarUnit::Week;
        default:
            return CalendarUnit::Month;
    }
}

// How many periods of the unit the rounds fall in, counting no further than limit + 1.
std::size_t periodsOf(const std::vector<KeptRound>& rounds, CalendarUnit unit, std::size_t limit) {
    // Counting stops at limit + 1, which is enough for the caller to see too many periods without
    // walking every round.
    std::size_t periods = 0;
    LocalPeriod period;
    for (const KeptRound& round : rounds) {
        // The rounds come in time order: the period is worked out again only as one ends.
        if (periods == 0 || !period.holds(round.startedAtMilliseconds)) {
            // The period is the local day, week or month holding the round's start, with its start
            // and end.
            period = localPeriodOf(round.startedAtMilliseconds, unit);
            // With limit 3, the fourth new period makes periods 4, greater than 3, and 4 is
            // returned.
            if (++periods > limit) {
                break;
            }
        }
    }
    return periods;
}

// The round's kana entry and conversion into the point's means of them.
void addBreakdown(ChartPoint& point, const KeptRound& round) {
    if (!round.breakdown) {
        return;
    }
    // Milliseconds are turned into seconds before they enter the mean.
    const double kana = static_cast<double>(round.breakdown->kanaMilliseconds) / 1000;
    const double conversion = static_cast<double>(round.breakdown->conversionMilliseconds) / 1000;
    // composedRounds counts only rounds with a breakdown, so these means are over those rounds,
    // not over point.rounds.
    const int n = ++point.composedRounds;
    // The running mean m + (x − m) / n: 2 s then 4 s give 2, then 2 + (4 − 2) / 2 = 3; value_or(0)
    // makes the first value its own mean.
    point.kanaSeconds = point.kanaSeconds.value_or(0) + (kana - point.kanaSeconds.value_or(0)) / n;
    point.conversionSeconds = point.conversionSeconds.value_or(0) +
                              (conversion - point.conversionSeconds.value_or(0)) / n;
}

void addRunningFigures(std::vector<ChartPoint>& points) {
    double sum = 0;
    int best = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum += points[i].meanWords;
        // Once ten points are in, the one leaving the window is taken off the sum, so each point
        // costs one addition and at most one subtraction.
        if (i >= kMovingAverageSpan) {
            sum -= points[i - kMovingAverageSpan].meanWords;
        }
        // Until ten points are in, the divisor is the points so far: the third point averages the
        // first three.
        points[i].movingAverage = sum / static_cast<double>(std::min(i + 1, kMovingAverageSpan));
        // The best runs over words, a period's best round, not over its mean.
        best = std::max(best, points[i].words);
        points[i].bestSoFar = best;
    }
}

}  // namespace

ChartGrouping chartGrouping(const std::vector<KeptRound>& rounds, std::size_t room) {
    // Every round fits as its own point.
    if (rounds.size() <= room) {
        return ChartGrouping::Rounds;
    }
    // Days are tried before weeks; periodsOf with limit room returns at most room + 1, enough to
    // reject a grouping.
    for (const ChartGrouping grouping : {ChartGrouping::Days, ChartGrouping::Weeks}) {
        if (periodsOf(rounds, unitOf(grouping), room) <= room) {
            return grouping;
        }
    }
    // Months are the fallback even when there are more months than room.
    return ChartGrouping::Months;
}

std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, ChartGrouping grouping) {
    std::vector<ChartPoint> points;
    if (grouping == ChartGrouping::Rounds) {
        points.reserve(rounds.size());
        for (const KeptRound& round : rounds) {
            // In order: start, words, mean, one round, then moving average and best, which
            // addRunningFigures fills in later.
            points.push_back({round.startedAtMilliseconds, round.words,
                              static_cast<double>(round.words), 1, 0, 0});
            addBreakdown(points.back(), round);
        }
    } else {
        const CalendarUnit unit = unitOf(grouping);
        LocalPeriod period;
        for (const KeptRound& round : rounds) {
            // A new point opens only when a round falls outside the current period, so rounds out
            // of time order would give one period two points.
            if (points.empty() || !period.holds(round.startedAtMilliseconds)) {
                period = localPeriodOf(round.startedAtMilliseconds, unit);
                // The new point starts with no rounds and a mean of 0, so its first round sets the
                // mean to that round's words.
                points.push_back({period.start, round.words, 0, 0, 0, 0});
            }
            ChartPoint& point = points.back();
            point.words = std::max(point.words, round.words);
            // The running mean, so that no period's sum is kept apart.
            ++point.rounds;
            // With 10 and then 20 words the mean goes 10, then 10 + (20 − 10) / 2 = 15.
            point.meanWords += (round.words - point.meanWords) / point.rounds;
            addBreakdown(point, round);
        }
    }
    // The moving average and best so far run over the finished points, whichever the grouping.
    addRunningFigures(points);
    return points;
}

std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, std::size_t room) {
    return chartPoints(rounds, chartGrouping(rounds, room));
}

RoundsAtAGlance roundsAtAGlance(const std::vector<KeptRound>& rounds) {
    RoundsAtAGlance glance;
    double sum = 0;
    double recent = 0;
    // The index of the first of the last ten rounds: 0 with 4 rounds, 15 with 25; min keeps the
    // unsigned subtraction from wrapping.
    const std::size_t recentFrom = rounds.size() - std::min(rounds.size(), kRecentRounds);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        glance.best = std::max(glance.best, rounds[i].words);
        sum += rounds[i].words;
        if (i >= recentFrom) {
            recent += rounds[i].words;
        }
    }
    glance.rounds = static_cast<int>(rounds.size());
    // With no rounds both means stay 0 rather than dividing by zero.
    if (!rounds.empty()) {
        glance.mean = sum / static_cast<double>(rounds.size());
        // The divisor is the number of recent rounds, ten or all of them when fewer.
        glance.recentMean = recent / static_cast<double>(rounds.size() - recentFrom);
    }
    return glance;
}

}  // namespace vesprill
