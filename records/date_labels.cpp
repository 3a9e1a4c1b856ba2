// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/date_labels.h"

#include <utility>

#include "records/local_calendar.h"

namespace vesprill {

namespace {

// The points at which a new period of the unit begins.
std::vector<std::size_t> periodStarts(const std::vector<ChartPoint>& points, CalendarUnit unit) {
    std::vector<std::size_t> starts;
    LocalPeriod period;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // starts.empty() stands for the first point, whose period the default LocalPeriod is never
        // asked about.
        if (starts.empty() || !period.holds(points[i].atMilliseconds)) {
            period = localPeriodOf(points[i].atMilliseconds, unit);
            starts.push_back(i);
        }
    }
    return starts;
}

// A week is labelled by the date of its first point, as a day is; a year reads the same with or
// without withYear.
std::string textOf(const LocalDate& date, CalendarUnit unit, bool withYear) {
    std::string year = std::to_string(date.year);
    std::string month = std::to_string(date.month);
    switch (unit) {
        case CalendarUnit::Year:
            return year;
        case CalendarUnit::Month:
            return withYear ? year + "年" + month + "月" : month + "月";
        default: {
            const std::string monthAndDay = month + "/" + std::to_string(date.day);
            return withYear ? year + "/" + monthAndDay : monthAndDay;
        }
    }
}

}  // namespace

std::vector<DateLabel> dateLabels(const std::vector<ChartPoint>& points, double pointWidth,
                                  const LabelWidth& width, double spacing) {
    if (points.empty()) {
        return {};
    }
    // The whole width the labels may take: every point's width together.
    const double room = static_cast<double>(points.size()) * pointWidth;
    CalendarUnit unit = CalendarUnit::Year;
    std::vector<std::size_t> starts;
    // Units are tried finest first; when none fits, the loop ends on Year and its starts are used
    // anyway.
    for (const CalendarUnit candidate :
         {CalendarUnit::Day, CalendarUnit::Week, CalendarUnit::Month, CalendarUnit::Year}) {
        unit = candidate;
        starts = periodStarts(points, unit);
        double needed = 0;
        int lastYear = 0;
        for (const std::size_t start : starts) {
            const LocalDate date = localDateOf(points[start].atMilliseconds);
            // lastYear starting at 0 makes the first label carry the year, as the second loop
            // writes it, so the estimate measures the same texts.
            needed += width(textOf(date, unit, date.year != lastYear)) + spacing;
            lastYear = date.year;
            // Summing stops as soon as the unit is known not to fit.
            if (needed > room) {
                break;
            }
        }
        if (needed <= room) {
            break;
        }
    }
    std::vector<DateLabel> labels;
    double lastRight = 0;
    int lastYear = 0;
    for (const std::size_t start : starts) {
        const LocalDate date = localDateOf(points[start].atMilliseconds);
        std::string text = textOf(date, unit, labels.empty() || date.year != lastYear);
        const double centre = static_cast<double>(start) * pointWidth;
        double half = width(text) / 2;
        // A label collides when its left edge comes within spacing of the right edge of the last
        // label kept.
        if (!labels.empty() && centre - half < lastRight + spacing) {
            // Only a lone label on point 0 gives way; any other collision drops the current label
            // and keeps the earlier ones.
            if (labels.size() > 1 || labels.back().point != 0) {
                continue;
            }
            labels.clear();
            // This label is now the first, so it carries the year the dropped one had.
            text = textOf(date, unit, true);
            half = width(text) / 2;
        }
        labels.push_back({start, std::move(text)});
        // Edges and year move on only for labels kept, so a year change under a dropped label
        // shows on the next label kept.
        lastRight = centre + half;
        lastYear = date.year;
    }
    return labels;
}

}  // namespace vesprill
