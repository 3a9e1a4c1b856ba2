// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/rounds_range.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vesprill {
namespace {

// Times are in milliseconds, so an hour is 3,600,000 and a day is 24 of them.
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// 2026-12-17 00:00 in Tokyo.
constexpr std::int64_t kTokyoMidnight = 1'797'433'200'000;

// Each range's key maps back to that range. Any other key maps to All, whether empty, differently
// cased, a bare number or with a leading blank.
TEST(RoundsRangeTest, KeysReadBackAndAnythingElseIsAll) {
    for (const RoundsRange range :
         {RoundsRange::Today, RoundsRange::ThirtyDays, RoundsRange::All}) {
        EXPECT_EQ(roundsRangeOfKey(roundsRangeKey(range)), range);
    }
    EXPECT_STREQ(roundsRangeKey(RoundsRange::ThirtyDays), "30days");
    for (const char* key : {"", "Today", "30", "week", " all"}) {
        EXPECT_EQ(roundsRangeOfKey(key), RoundsRange::All) << key;
    }
}

TEST(RoundsRangeTest, FromTheLocalMidnightOfTodayOrOfTwentyNineDaysBefore) {
    ::setenv("TZ", "Asia/Tokyo", 1);
    ::tzset();
    // This is twenty-one hours past the local midnight, so now falls on the same local day.
    const std::int64_t now = kTokyoMidnight + 21 * kHour;
    std::vector<KeptRound> rounds;
    // Oldest first, one millisecond either side of each boundary. Today keeps the last two,
    // ThirtyDays the last four (from the midnight 29 days back) and All keeps all five.
    for (const std::int64_t at : {kTokyoMidnight - 29 * kDay - 1, kTokyoMidnight - 29 * kDay,
                                  kTokyoMidnight - 1, kTokyoMidnight, now}) {
        rounds.push_back({at, 0, "標準単語", 10, 0, 0});
    }
    struct Case {
        RoundsRange range;
        std::size_t kept;
    };
    for (const Case c : {Case{RoundsRange::Today, 2}, Case{RoundsRange::ThirtyDays, 4},
                         Case{RoundsRange::All, 5}}) {
        const auto kept = roundsInRange(rounds, c.range, now);
        ASSERT_EQ(kept.size(), c.kept) << roundsRangeKey(c.range);
        EXPECT_EQ(kept.back().startedAtMilliseconds, now);
        // Kept rounds come back as a tail of the input in its order. The first kept is rounds[5 -
        // kept], e.g. rounds[3] at midnight for Today.
        EXPECT_EQ(kept.front().startedAtMilliseconds,
                  rounds[rounds.size() - c.kept].startedAtMilliseconds);
    }
    EXPECT_TRUE(roundsInRange({}, RoundsRange::Today, now).empty());
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace vesprill
