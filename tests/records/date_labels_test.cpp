// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/date_labels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vesprill {
namespace {

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;
// 2026-12-17 00:00 in Tokyo, a Thursday.
constexpr std::int64_t kTokyoMidnight = 1'797'433'200'000;

class DateLabelsTest : public testing::Test {
  protected:
    DateLabelsTest() {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
    }
    ~DateLabelsTest() override {
        ::unsetenv("TZ");
        ::tzset();
    }
};

// A point every `apart` from the start.
std::vector<ChartPoint> pointsEvery(std::int64_t start, std::int64_t apart, int count) {
    std::vector<ChartPoint> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        points.push_back({start + i * apart, 10, 10, 1, 10, 10});
    }
    return points;
}

std::string shown(const std::vector<DateLabel>& labels) {
    std::string text;
    for (const DateLabel& label : labels) {
        text += (text.empty() ? "" : " ") + std::to_string(label.point) + ":" + label.text;
    }
    return text;
}

TEST_F(DateLabelsTest, UnderTheFirstPointOfEachPeriodThatFits) {
    const auto evening = pointsEvery(kTokyoMidnight + 19 * kHour, 600'000, 10);
    // An evening that runs past midnight: its second day from the point after 23:59.
    const auto lateEvening = pointsEvery(kTokyoMidnight + 22 * kHour, 1'200'000, 10);
    // Five days of three rounds each, Thursday to Monday.
    const auto fiveDays = pointsEvery(kTokyoMidnight + 4 * kHour, kDay / 3, 15);
    // A month of days, one point each: weeks from Monday the 21st.
    const auto month = pointsEvery(kTokyoMidnight, kDay, 31);
    // Four years of months from 2026/12.
    std::vector<ChartPoint> years;
    for (int month = 0; month < 48; ++month) {
        std::tm first{};
        first.tm_year = 126;
        first.tm_mon = 11 + month;
        first.tm_mday = 1;
        first.tm_isdst = -1;
        years.push_back({static_cast<std::int64_t>(std::mktime(&first)) * 1000, 10, 10, 1, 10, 10});
    }
    struct Case {
        const char* what;
        std::vector<ChartPoint> points;
        double pointWidth;
        std::string labels;
    };
    const Case cases[] = {
        {"an evening: its date under the first round", evening, 60, "0:2026/12/17"},
        {"past midnight", lateEvening, 30, "0:2026/12/17 6:12/18"},
        {"five days with room for each", fiveDays, 30,
         "0:2026/12/17 3:12/18 6:12/19 9:12/20 12:12/21"},
        {"five days with room for two: weeks", fiveDays, 12, "0:2026/12/17 12:12/21"},
        // The first week's four days are too few for its label and the next one's.
        {"a month of days with room for weekly labels", month, 12,
         "4:2026/12/21 11:12/28 18:2027/1/4 25:1/11"},
        {"a month with room for two labels: months", month, 7, "0:2026年12月 15:2027年1月"},
        {"years with room for a label a year: years", years, 8, "1:2027 13:2028 25:2029 37:2030"},
        {"none", {}, 10, ""},
    };
    for (const Case& c : cases) {
        // Seven pixels a character, fourteen between two labels.
        const auto width = [](const std::string& text) {
            return 7.0 * static_cast<double>(text.size());
        };
        EXPECT_EQ(shown(dateLabels(c.points, c.pointWidth, width, 14)), c.labels) << c.what;
    }
}

}  // namespace
}  // namespace vesprill
