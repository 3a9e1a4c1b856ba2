// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/chart_points.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vesprill {
namespace {

// Times in these tests are milliseconds since the epoch: an hour is 3,600,000 ms and a day is
// 86,400,000 ms.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// 2026-12-17 00:00 in Tokyo.
constexpr std::int64_t kTokyoMidnight = 1'797'433'200'000;

// The fixture pins TZ to Asia/Tokyo and calls tzset, so days, weeks and months begin at Tokyo
// midnights. The destructor unsets TZ and calls tzset again, so later tests see the process
// default.
class ChartPointsTest : public testing::Test {
  protected:
    ChartPointsTest() {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
    }
    ~ChartPointsTest() override {
        ::unsetenv("TZ");
        ::tzset();
    }
    // The helper builds a round in the 標準単語 set at the given millisecond with the given word
    // count, and zero in the other numeric fields.
    static KeptRound round(std::int64_t at, int words) { return {at, 0, "標準単語", words, 0, 0}; }
};

// With room for two and only two rounds, each round gets its own point. The second point's moving
// average is the mean of both rounds, (10 + 14) / 2 = 12.
TEST_F(ChartPointsTest, OnePointARoundWhileThereIsRoom) {
    const std::vector<KeptRound> rounds = {round(kTokyoMidnight, 10),
                                           round(kTokyoMidnight + kHour, 14)};
    const auto points = chartPoints(rounds, 2);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1].atMilliseconds, kTokyoMidnight + kHour);
    EXPECT_EQ(points[1].words, 14);
    EXPECT_EQ(points[1].rounds, 1);
    EXPECT_DOUBLE_EQ(points[1].movingAverage, 12.0);
}

TEST_F(ChartPointsTest, ADayAPointWithItsBestAndMeanWhenTheRoundsAreMoreThanTheRoom) {
    // Three rounds on the 17th in Tokyo, one of them late in the evening, which is still the
    // 17th there though the 17th has ended in UTC; one on the 18th.
    const std::vector<KeptRound> rounds = {
        round(kTokyoMidnight + 1 * kHour, 10), round(kTokyoMidnight + 10 * kHour, 13),
        round(kTokyoMidnight + 23 * kHour, 4), round(kTokyoMidnight + 25 * kHour, 20)};
    // Four rounds do not fit in room for three, so the rounds are grouped by Tokyo day and each
    // point sits at its day's midnight. Day one has best 13 and meanWords (10 + 13 + 4) / 3 = 9.
    // Day two's moving average is built from the day means, (9 + 20) / 2, not from the best of 13.
    const auto points = chartPoints(rounds, 3);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].atMilliseconds, kTokyoMidnight);
    EXPECT_EQ(points[0].words, 13);
    EXPECT_DOUBLE_EQ(points[0].meanWords, 9.0);
    EXPECT_EQ(points[0].rounds, 3);
    EXPECT_EQ(points[1].atMilliseconds, kTokyoMidnight + 24 * kHour);
    EXPECT_EQ(points[1].words, 20);
    EXPECT_DOUBLE_EQ(points[1].movingAverage, (9.0 + 20.0) / 2);
}

// The first two of twelve rounds have 100 words and the rest 10. Point 9 averages points 0 to 9:
// (2·100 + 8·10) / 10 = 28. Point 11 averages points 2 to 11, all 10, so the two early rounds have
// left the window.
TEST_F(ChartPointsTest, TheMovingAverageSpansTheLastTenPoints) {
    std::vector<KeptRound> rounds;
    rounds.reserve(12);
    for (int i = 0; i < 12; ++i) {
        rounds.push_back(round(kTokyoMidnight + i * kHour, i < 2 ? 100 : 10));
    }
    const auto points = chartPoints(rounds, 100);
    EXPECT_DOUBLE_EQ(points[9].movingAverage, (2 * 100 + 8 * 10) / 10.0);
    EXPECT_DOUBLE_EQ(points[11].movingAverage, 10.0);
}

TEST_F(ChartPointsTest, AtAGlance) {
    // rounds counts every round, best is the highest word count, and mean is taken over all
    // rounds: (10 + 14 + 9) / 3 = 11. An empty list gives zero rounds and a recent mean of 0
    // rather than a division by zero.
    const auto glance = roundsAtAGlance({round(0, 10), round(1, 14), round(2, 9)});
    EXPECT_EQ(glance.rounds, 3);
    EXPECT_EQ(glance.best, 14);
    EXPECT_DOUBLE_EQ(glance.mean, 11.0);
    EXPECT_DOUBLE_EQ(glance.recentMean, 11.0);
    EXPECT_EQ(roundsAtAGlance({}).rounds, 0);
    EXPECT_DOUBLE_EQ(roundsAtAGlance({}).recentMean, 0.0);

    // Twelve rounds: the recent mean leaves the first two out.
    std::vector<KeptRound> rounds;
    rounds.reserve(12);
    for (int i = 0; i < 12; ++i) {
        rounds.push_back(round(i, i < 2 ? 30 : 10));
    }
    // Of twelve rounds, the recent mean covers the last ten, all 10 words. The overall mean is
    // (2·30 + 10·10) / 12 = 160 / 12.
    EXPECT_DOUBLE_EQ(roundsAtAGlance(rounds).recentMean, 10.0);
    EXPECT_DOUBLE_EQ(roundsAtAGlance(rounds).mean, 160.0 / 12);
}

// Rounds every `apart` milliseconds from the start, `count` of them, of rising words.
std::vector<KeptRound> roundsEvery(std::int64_t start, std::int64_t apart, int count) {
    std::vector<KeptRound> rounds;
    rounds.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Word counts run from 5 to 24 and start again every twenty rounds.
        rounds.push_back({start + i * apart, 0, "標準単語", 5 + i % 20, 0, 0});
    }
    return rounds;
}

// chartGrouping picks the finest grouping whose point count fits the room. Thirty days of rounds
// fit in 120. In room for 20 they fall to weeks from Monday the 14th through Monday 2027-01-11:
// five points. Months are kept even when 25 of them exceed room for 10, since there is no coarser
// grouping here.
TEST_F(ChartPointsTest, GroupsByTheFinestPeriodThatFits) {
    struct Case {
        const char* what;
        std::vector<KeptRound> rounds;
        std::size_t room;
        ChartGrouping grouping;
        std::size_t points;
    };
    const Case cases[] = {
        {"an evening of ten, room for them", roundsEvery(kTokyoMidnight + 19 * kHour, 300'000, 10),
         120, ChartGrouping::Rounds, 10},
        {"no room at all for an evening's rounds: its one day",
         roundsEvery(kTokyoMidnight + 19 * kHour, 300'000, 10), 5, ChartGrouping::Days, 1},
        {"exactly as many as the room", roundsEvery(kTokyoMidnight, kHour, 40), 40,
         ChartGrouping::Rounds, 40},
        {"a month of ten a day: its days", roundsEvery(kTokyoMidnight, kDay / 10, 300), 120,
         ChartGrouping::Days, 30},
        // 2026-12-17 is a Thursday: its week and the next four.
        {"a month in less room than its days: weeks", roundsEvery(kTokyoMidnight, kDay / 10, 300),
         20, ChartGrouping::Weeks, 5},
        // Two years from 2026-12-17: 730 days, 105 weeks, 25 months.
        {"years of rounds in room for their weeks", roundsEvery(kTokyoMidnight, kDay / 2, 2 * 730),
         120, ChartGrouping::Weeks, 105},
        {"years of rounds: months", roundsEvery(kTokyoMidnight, kDay / 2, 2 * 730), 60,
         ChartGrouping::Months, 25},
        {"more months than room: still months", roundsEvery(kTokyoMidnight, kDay / 2, 2 * 730), 10,
         ChartGrouping::Months, 25},
        {"none", {}, 100, ChartGrouping::Rounds, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chartGrouping(c.rounds, c.room), c.grouping) << c.what;
        const auto points = chartPoints(c.rounds, c.room);
        EXPECT_EQ(points.size(), c.points) << c.what;
        int rounds = 0;
        for (const ChartPoint& point : points) {
            rounds += point.rounds;
        }
        // Every round must land in exactly one point, so the points' round counts add up to the
        // number of rounds whatever the grouping.
        EXPECT_EQ(rounds, static_cast<int>(c.rounds.size())) << c.what;
    }
}

TEST_F(ChartPointsTest, AWeekFromMondayAndAMonthFromItsFirst) {
    // Thursday the 17th, Sunday the 20th, Monday the 21st; then 2027-01-02.
    const std::vector<KeptRound> rounds = {
        round(kTokyoMidnight + 20 * kHour, 10), round(kTokyoMidnight + 3 * kDay, 12),
        round(kTokyoMidnight + 4 * kDay, 8), round(kTokyoMidnight + 16 * kDay, 9)};
    // This overload takes the grouping directly instead of deriving it from room. Weeks begin on
    // Monday: Thursday the 17th and Sunday the 20th share the week from Monday the 14th (best 12,
    // mean 11), and Monday the 21st starts the next week.
    const auto weeks = chartPoints(rounds, ChartGrouping::Weeks);
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0].atMilliseconds, kTokyoMidnight - 3 * kDay);  // Monday the 14th
    EXPECT_EQ(weeks[0].words, 12);
    EXPECT_DOUBLE_EQ(weeks[0].meanWords, 11.0);
    EXPECT_EQ(weeks[1].atMilliseconds, kTokyoMidnight + 4 * kDay);
    // Months begin on the 1st, so the three December rounds make one point and 2027-01-02 falls in
    // January's.
    const auto months = chartPoints(rounds, ChartGrouping::Months);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].atMilliseconds, kTokyoMidnight - 16 * kDay);  // the 1st
    EXPECT_EQ(months[0].rounds, 3);
    EXPECT_EQ(months[1].atMilliseconds, kTokyoMidnight + 15 * kDay);  // 2027-01-01
}

// Only rounds with a breakdown count toward the kana and conversion times. The breakdown's
// milliseconds are shown as seconds: 20,000 becomes 20.0.
TEST_F(ChartPointsTest, KanaEntryAndConversionOfTheComposedRoundsAlone) {
    std::vector<KeptRound> rounds = {round(kTokyoMidnight, 10), round(kTokyoMidnight + kHour, 12),
                                     round(kTokyoMidnight + 2 * kHour, 11),
                                     round(kTokyoMidnight + 30 * kHour, 9)};
    rounds[1].breakdown = RoundBreakdown{20'000, 6'000, 9};
    rounds[2].breakdown = RoundBreakdown{30'000, 4'500, 7};
    const auto byRound = chartPoints(rounds, ChartGrouping::Rounds);
    EXPECT_FALSE(byRound[0].kanaSeconds);
    EXPECT_DOUBLE_EQ(byRound[1].kanaSeconds.value_or(-1), 20.0);
    EXPECT_DOUBLE_EQ(byRound[2].conversionSeconds.value_or(-1), 4.5);
    const auto byDay = chartPoints(rounds, ChartGrouping::Days);
    ASSERT_EQ(byDay.size(), 2u);
    // The first day's mean over its two composed rounds, not its three.
    EXPECT_EQ(byDay[0].composedRounds, 2);
    EXPECT_DOUBLE_EQ(byDay[0].kanaSeconds.value_or(-1), 25.0);
    EXPECT_DOUBLE_EQ(byDay[0].conversionSeconds.value_or(-1), 5.25);
    EXPECT_FALSE(byDay[1].conversionSeconds);
}

// bestSoFar is the running maximum of words across the points in order, so words 10, 8, 14, 12
// give 10, 10, 14, 14.
TEST_F(ChartPointsTest, TheBestSoFarRisesAndNeverFalls) {
    const std::vector<KeptRound> rounds = {round(0, 10), round(1, 8), round(2, 14), round(3, 12)};
    const auto points = chartPoints(rounds, ChartGrouping::Rounds);
    std::vector<int> best;
    best.reserve(points.size());
    for (const ChartPoint& point : points) {
        best.push_back(point.bestSoFar);
    }
    EXPECT_EQ(best, (std::vector<int>{10, 10, 14, 14}));
}

}  // namespace
}  // namespace vesprill
