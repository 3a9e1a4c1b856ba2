// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/word_ticks.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

// The step and top are chosen from the best score so the axis holds 4 to 8 ticks with its top
// above the best. For example, 16 gives step 5 and top 20, while 14 gives step 5 and top 15. A
// negative best gets the same ticks as 0.
TEST(WordTicksTest, RoundStepsFourToEightTicksAndRoomAboveTheBest) {
    struct Case {
        int best;
        int step;
        int top;
    };
    const Case cases[] = {
        {0, 1, 3},    {2, 1, 3},      {3, 1, 4},      {6, 1, 7},         {7, 2, 8},    {13, 2, 14},
        {14, 5, 15},  {16, 5, 20},    {34, 5, 35},    {35, 10, 40},      {40, 10, 50}, {69, 10, 70},
        {70, 20, 80}, {139, 20, 140}, {140, 50, 150}, {1000, 200, 1200}, {-4, 1, 3},
    };
    for (const Case& c : cases) {
        const WordTicks ticks = wordTicks(c.best);
        EXPECT_EQ(ticks.step, c.step) << c.best;
        EXPECT_EQ(ticks.top, c.top) << c.best;
        EXPECT_GE(ticks.count(), 4) << c.best;
        EXPECT_LE(ticks.count(), 8) << c.best;
        EXPECT_GT(ticks.top, c.best) << c.best;
    }
}

}  // namespace
}  // namespace vesprill
