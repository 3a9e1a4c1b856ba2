// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "records/chart_points.h"

namespace vesprill {

// A date under the chart's x axis, at the point it names.
struct DateLabel {
    std::size_t point = 0;
    std::string text;
};

// How wide a label's text is drawn, in the same measure as the points' spacing.
using LabelWidth = std::function<double(const std::string& text)>;

// Dates under the first point of each local day, or week, month or year: the finest of them
// whose labels, side by side with `spacing` between them, take no more than the points' width
// (pointWidth each, a label centred on its point). A label that would still run into the one
// before it is left out; only the first point's label gives way to the next one instead, as
// the first period is seldom whole.
//
// Days and weeks read "12/17", months "2月", years "2026"; the first label, and the first of
// each new year, carry the year too ("2026/12/17", "2027年1月"), so that no two labels read
// the same.
std::vector<DateLabel> dateLabels(const std::vector<ChartPoint>& points, double pointWidth,
                                  const LabelWidth& width, double spacing);

}  // namespace vesprill
