// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/chart_points.h"

#include <algorithm>
#include <ctime>

namespace vesprill {

namespace {

constexpr std::size_t kMovingAverageSpan = 10;

// The local day a moment falls on, as [midnight, next midnight) in milliseconds since the
// epoch; a day of a change to or from summer time is an hour shorter or longer.
struct LocalDay {
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool holds(std::int64_t milliseconds) const {
        return milliseconds >= start && milliseconds < end;
    }
};

LocalDay localDayOf(std::int64_t milliseconds) {
    std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    if (milliseconds % 1000 < 0) {
        --seconds;
    }
    std::tm day{};
    localtime_r(&seconds, &day);
    day.tm_hour = 0;
    day.tm_min = 0;
    day.tm_sec = 0;
    day.tm_isdst = -1;  // the zone's own rule for that midnight
    std::tm next = day;
    ++next.tm_mday;  // mktime carries it into the next month or year
    return {static_cast<std::int64_t>(std::mktime(&day)) * 1000,
            static_cast<std::int64_t>(std::mktime(&next)) * 1000};
}

void addMovingAverage(std::vector<ChartPoint>& points) {
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum += points[i].meanWords;
        if (i >= kMovingAverageSpan) {
            sum -= points[i - kMovingAverageSpan].meanWords;
        }
        points[i].movingAverage = sum / static_cast<double>(std::min(i + 1, kMovingAverageSpan));
    }
}

}  // namespace

std::vector<ChartPoint> chartPoints(const std::vector<KeptRound>& rounds, std::size_t room) {
    std::vector<ChartPoint> points;
    if (rounds.size() <= room) {
        for (const KeptRound& round : rounds) {
            points.push_back(
                {round.startedAtMilliseconds, round.words, static_cast<double>(round.words), 1, 0});
        }
    } else {
        LocalDay day;
        for (const KeptRound& round : rounds) {
            // The rounds come in time order: the day is worked out again only as one ends.
            if (points.empty() || !day.holds(round.startedAtMilliseconds)) {
                day = localDayOf(round.startedAtMilliseconds);
                points.push_back({day.start, round.words, 0, 0, 0});
            }
            ChartPoint& point = points.back();
            point.words = std::max(point.words, round.words);
            // The running mean, so that no day's sum is kept apart.
            ++point.rounds;
            point.meanWords += (round.words - point.meanWords) / point.rounds;
        }
    }
    addMovingAverage(points);
    return points;
}

RoundsAtAGlance roundsAtAGlance(const std::vector<KeptRound>& rounds) {
    RoundsAtAGlance glance;
    double sum = 0;
    for (const KeptRound& round : rounds) {
        glance.best = std::max(glance.best, round.words);
        sum += round.words;
    }
    glance.rounds = static_cast<int>(rounds.size());
    glance.mean = rounds.empty() ? 0 : sum / static_cast<double>(rounds.size());
    return glance;
}

}  // namespace vesprill
