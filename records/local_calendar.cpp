// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/local_calendar.h"

#include <ctime>

namespace vesprill {

namespace {

std::tm localTimeOf(std::int64_t milliseconds) {
    // Division truncates toward zero, so a negative moment with a fraction takes one second off:
    // −1500 ms gives −1, then −2 s, the floor.
    auto seconds = static_cast<std::time_t>(milliseconds / 1000);
    if (milliseconds % 1000 < 0) {
        --seconds;
    }
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

// The result is always a whole second, as std::tm holds nothing finer.
std::int64_t millisecondsOf(std::tm time) {
    time.tm_isdst = -1;  // the zone's own rule for that moment
    // mktime carries days and months past their ends into the next month or year.
    return static_cast<std::int64_t>(std::mktime(&time)) * 1000;
}

}  // namespace

LocalPeriod localPeriodOf(std::int64_t milliseconds, CalendarUnit unit) {
    std::tm start = localTimeOf(milliseconds);
    start.tm_hour = 0;
    start.tm_min = 0;
    start.tm_sec = 0;
    std::tm end = start;
    switch (unit) {
        case CalendarUnit::Day:
            ++end.tm_mday;
            break;
        case CalendarUnit::Week: {
            // tm_wday counts from Sunday as 0; shifting by six makes Monday 0, so a Wednesday goes
            // back 2 days and ends 5 days on.
            const int sinceMonday = (start.tm_wday + 6) % 7;
            start.tm_mday -= sinceMonday;
            end.tm_mday += 7 - sinceMonday;
            break;
        }
        case CalendarUnit::Month:
            start.tm_mday = 1;
            end.tm_mday = 1;
            ++end.tm_mon;
            break;
        case CalendarUnit::Year:
            start.tm_mday = 1;
            start.tm_mon = 0;
            // End is copied after start is set to 1 January, so the period runs from one 1 January
            // to the next.
            end = start;
            ++end.tm_year;
            break;
    }
    return {millisecondsOf(start), millisecondsOf(end)};
}

std::int64_t localMidnightBefore(std::int64_t milliseconds, int days) {
    std::tm midnight = localTimeOf(milliseconds);
    midnight.tm_hour = 0;
    midnight.tm_min = 0;
    midnight.tm_sec = 0;
    // days may reach before the month's first; mktime carries it back, so 3 March less 5 days
    // lands in February.
    midnight.tm_mday -= days;
    return millisecondsOf(midnight);
}

LocalDate localDateOf(std::int64_t milliseconds) {
    const std::tm time = localTimeOf(milliseconds);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted to the calendar's numbers.
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday};
}

}  // namespace vesprill
