// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/chart_points.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vesprill {
namespace {

constexpr std::int64_t kHour = 3'600'000;
// 2026-12-17 00:00 in Tokyo.
constexpr std::int64_t kTokyoMidnight = 1'797'433'200'000;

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
    static KeptRound round(std::int64_t at, int words) { return {at, 0, "標準単語", words, 0, 0}; }
};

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
    const auto glance = roundsAtAGlance({round(0, 10), round(1, 14), round(2, 9)});
    EXPECT_EQ(glance.rounds, 3);
    EXPECT_EQ(glance.best, 14);
    EXPECT_DOUBLE_EQ(glance.mean, 11.0);
    EXPECT_EQ(roundsAtAGlance({}).rounds, 0);
}

}  // namespace
}  // namespace vesprill
