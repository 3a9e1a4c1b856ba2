// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace vesprill {

// The calendar of the local time zone, as the player lived the rounds: days from midnight,
// weeks from Monday, months and years from their first day. A day of a change to or from
// summer time is an hour shorter or longer.
enum class CalendarUnit { Day, Week, Month, Year };

// [start, end) in milliseconds since the epoch.
struct LocalPeriod {
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool holds(std::int64_t milliseconds) const {
        return milliseconds >= start && milliseconds < end;
    }
};

// The day, week, month or year a moment falls in.
LocalPeriod localPeriodOf(std::int64_t milliseconds, CalendarUnit unit);

// The midnight that begins the day `days` days before the moment's own.
std::int64_t localMidnightBefore(std::int64_t milliseconds, int days);

struct LocalDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};
LocalDate localDateOf(std::int64_t milliseconds);

}  // namespace vesprill
