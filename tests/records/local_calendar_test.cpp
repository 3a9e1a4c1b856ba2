// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/local_calendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vesprill {
namespace {

constexpr std::int64_t kHour = 3'600'000;

// Midnight of the date in the zone set.
std::int64_t midnight(int year, int month, int day) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    // With tm_isdst set to -1, mktime decides for itself whether summer time applies, so the
    // result is the true local midnight on either side of a change.
    time.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&time)) * 1000;
}

// Periods follow the zone's own calendar rather than fixed 24-hour steps. Berlin's 28 March lasts
// 23 hours and its 31 October lasts 25. So a moment 24 hours after 31 October's midnight is still
// on the 31st.
TEST(LocalCalendarTest, PeriodsOfTheZonesOwnCalendar) {
    // Summer time begins in Berlin on 2027-03-28 and ends on 2027-10-31.
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    struct Case {
        const char* what;
        std::int64_t at;
        CalendarUnit unit;
        std::int64_t start;
        std::int64_t end;
    };
    // Weeks begin on Monday, so Sunday 2027-01-03 belongs to the week from Monday 2026-12-28. One
    // millisecond into 1969-12-31 still lies in that day, not in the next one.
    const Case cases[] = {
        {"a day of 23 hours", midnight(2027, 3, 28) + 12 * kHour, CalendarUnit::Day,
         midnight(2027, 3, 28), midnight(2027, 3, 28) + 23 * kHour},
        {"a day of 25 hours", midnight(2027, 10, 31) + 24 * kHour, CalendarUnit::Day,
         midnight(2027, 10, 31), midnight(2027, 10, 31) + 25 * kHour},
        {"a Sunday's week began on the Monday", midnight(2027, 1, 3) + 23 * kHour,
         CalendarUnit::Week, midnight(2026, 12, 28), midnight(2027, 1, 4)},
        {"a Monday begins its week", midnight(2027, 1, 4), CalendarUnit::Week, midnight(2027, 1, 4),
         midnight(2027, 1, 11)},
        {"December's month", midnight(2026, 12, 31) + 23 * kHour, CalendarUnit::Month,
         midnight(2026, 12, 1), midnight(2027, 1, 1)},
        {"a leap year's February", midnight(2028, 2, 29), CalendarUnit::Month, midnight(2028, 2, 1),
         midnight(2028, 3, 1)},
        {"its year", midnight(2028, 7, 4), CalendarUnit::Year, midnight(2028, 1, 1),
         midnight(2029, 1, 1)},
        {"before 1970", midnight(1969, 12, 31) + 1, CalendarUnit::Day, midnight(1969, 12, 31),
         midnight(1970, 1, 1)},
    };
    for (const Case& c : cases) {
        const LocalPeriod period = localPeriodOf(c.at, c.unit);
        EXPECT_EQ(period.start, c.start) << c.what;
        EXPECT_EQ(period.end, c.end) << c.what;
        EXPECT_TRUE(period.holds(c.at)) << c.what;
    }
    // localMidnightBefore counts back whole local days. From 05:00 on 29 March, one day back is 28
    // March's midnight, even though that day is only 23 hours long. From 2 January, 29 days back
    // is 4 December.
    EXPECT_EQ(localMidnightBefore(midnight(2027, 3, 29) + 5 * kHour, 1), midnight(2027, 3, 28));
    EXPECT_EQ(localMidnightBefore(midnight(2027, 1, 2) + kHour, 29), midnight(2026, 12, 4));
    // One millisecond before 2 January's midnight is still 1 January.
    const LocalDate date = localDateOf(midnight(2027, 1, 2) - 1);
    EXPECT_EQ(date.year, 2027);
    EXPECT_EQ(date.month, 1);
    EXPECT_EQ(date.day, 1);
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace vesprill
