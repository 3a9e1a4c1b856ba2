// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/time_of_day_seed.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

using namespace std::chrono;

// The seed is the milliseconds since the last UTC midnight, so it stays below 86,400,000 and fits
// a uint32_t. For example, 02:48:21.007 gives (2·3600 + 48·60 + 21)·1000 + 7 = 10,101,007.
TEST(TimeOfDaySeedTest, CountsMillisecondsSinceUniversalMidnight) {
    struct Case {
        sys_days day;
        milliseconds sinceMidnight;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {2026y / December / 16, 0ms, 0},
        {2026y / December / 16, hours(2) + minutes(48) + seconds(21) + 7ms, 10101007},
        {1999y / January / 1, hours(23) + minutes(59) + seconds(59) + 999ms, 86399999},
        {1969y / July / 20, hours(20) + minutes(17), 73020000},  // before the epoch
    };
    // The 1969 case checks that a moment before the epoch still counts forward from its own
    // midnight: 20:17 gives (20·3600 + 17·60)·1000 = 73,020,000, not a negative or wrapped number.
    for (const Case& c : cases) {
        EXPECT_EQ(timeOfDaySeed(c.day + c.sinceMidnight), c.seed);
    }
}

}  // namespace
}  // namespace vesprill
