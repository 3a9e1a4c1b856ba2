// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/given_readings.h"

#include <gtest/gtest.h>

#include "game/phrase_bank.h"
#include "tests/game/built_in_readings.h"

namespace vesprill {
namespace {

TEST(GivenReadingsTest, HoldsTheBuiltInReadingsOfAFilledBank) {
    PhraseBank bank;
    bank.fill();
    GivenReadings readings;
    readings.addBuiltIn(bank);
    for (const auto& [phrase, reading] : kBuiltInReadings) {
        EXPECT_EQ(readings.readingOf(phrase), reading) << phrase;
    }
    // Kana alone have none, and nor has a phrase of no set.
    for (const char* phrase : {"テレビ", "こんにちは", "薔薇", ""}) {
        EXPECT_EQ(readings.readingOf(phrase), "") << phrase;
    }
}

TEST(GivenReadingsTest, APhraseListsReadingsInTheirPlacesTheFirstGivenWinning) {
    GivenReadings readings;
    readings.add({{"二人目", "薔薇", "憂鬱", "二人目", "薔薇"},
                  {"ふたりめ", "", "ゆううつ", "ににんめ", "そうび"}});
    struct Case {
        const char* phrase;
        const char* reading;
    };
    const Case cases[] = {
        {"二人目", "ふたりめ"},
        // An empty reading is none, and a later line's reading then counts.
        {"薔薇", "そうび"},
        {"憂鬱", "ゆううつ"},
        {"檸檬", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readings.readingOf(c.phrase), c.reading) << c.phrase;
    }

    // The built-in sets' readings come first where both are added so.
    PhraseBank bank;
    bank.fill();
    GivenReadings both;
    both.addBuiltIn(bank);
    both.add({{"冷蔵庫", "机"}, {"れいぞーこ", "き"}});
    EXPECT_EQ(both.readingOf("冷蔵庫"), "れいぞうこ");
    EXPECT_EQ(both.readingOf("机"), "つくえ");

    // A list with fewer readings than phrases takes the ones it has.
    GivenReadings shortList;
    shortList.add({{"薔薇", "檸檬"}, {"ばら"}});
    EXPECT_EQ(shortList.readingOf("薔薇"), "ばら");
    EXPECT_EQ(shortList.readingOf("檸檬"), "");
}

}  // namespace
}  // namespace vesprill
