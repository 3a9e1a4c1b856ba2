// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesprill {
namespace {

// Answers every phrase with a reading of its own making, and remembers what it was asked.
class ListeningSource : public ReadingSource {
  public:
    std::vector<std::string> asked;

    std::string readingOf(const std::string& phrase) override {
        asked.push_back(phrase);
        return "よみ(" + phrase + ")";
    }
};

TEST(PhraseReadingTest, NoneIsEmpty) {
    EXPECT_EQ(PhraseReading().text(), "");
}

TEST(PhraseReadingTest, APhraseOfKanaAloneHasNoneWhateverItIsGiven) {
    struct Case {
        const char* phrase;
        const char* reading;
        const char* shown;
    };
    const Case cases[] = {
        {"冷蔵庫", "れいぞうこ", "れいぞうこ"},
        {"ご機嫌はいかが？", "ごきげんはいかが？", "ごきげんはいかが？"},
        // Kana of either syllabary, with the marks and punctuation they go with.
        {"こらっ！", "", ""},
        {"ゲーム", "", ""},
        {"さくら", "さくら", ""},
        {"ハムスター", "はむすたー", ""},
        {"ﾃﾚﾋﾞ", "てれび", ""},
        {"ゔぁ・ゞ　ヽヾ…。", "x", ""},
        {"お風呂にする？　お食事にする？", "おふろにする？　おしょくじにする？",
         "おふろにする？　おしょくじにする？"},
        // Letters and digits are not kana: a reading the player gave them is shown.
        {"ABC", "えーびーしー", "えーびーしー"},
        {"１００", "ひゃく", "ひゃく"},
        {"々", "どう", "どう"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhraseReading(c.phrase, c.reading, nullptr).text(), c.shown) << c.phrase;
    }
}

TEST(PhraseReadingTest, TheSourceIsAskedOnlyWhenTheReadingIsFirstWantedAndOnlyOnce) {
    ListeningSource source;
    const PhraseReading reading("薔薇", "", &source);
    const std::vector<PhraseReading> copies(1, reading);
    EXPECT_TRUE(source.asked.empty());
    EXPECT_EQ(reading.text(), "よみ(薔薇)");
    EXPECT_EQ(reading.text(), "よみ(薔薇)");
    EXPECT_EQ(source.asked, std::vector<std::string>{"薔薇"});
    // A copy made before the first look-up looks up on its own.
    EXPECT_EQ(copies.front().text(), "よみ(薔薇)");
    EXPECT_EQ(source.asked.size(), 2U);
}

TEST(PhraseReadingTest, TheSourceIsNotAskedForAPhraseThatHasAReadingOrNeedsNone) {
    ListeningSource source;
    EXPECT_EQ(PhraseReading("薔薇", "そうび", &source).text(), "そうび");
    EXPECT_EQ(PhraseReading("さくら", "", &source).text(), "");
    EXPECT_EQ(PhraseReading("檸檬", "", nullptr).text(), "");
    EXPECT_TRUE(source.asked.empty());
}

}  // namespace
}  // namespace vesprill
