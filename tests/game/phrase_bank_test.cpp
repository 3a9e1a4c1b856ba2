// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_bank.h"
#include "tests/game/built_in_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace vesprill {
namespace {

// Code points of a UTF-8 string, so that look-alike characters cannot pass for each other.
std::u32string codePoints(const std::string& utf8) {
    // The lead byte alone sets the sequence length and its payload mask: 0x7F >> length keeps 5, 4
    // or 3 bits. Each continuation byte then adds six bits, and the input is taken to be
    // well-formed UTF-8. For が, E3 81 8C: E3 gives 3, then 3<<6|0x01 = 0xC1, then 0xC1<<6|0x0C =
    // 0x304C.
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The generator is seeded before filling, so each test's draws start from a known state. The
// default seed 0 gives 0, 0, 8, … over 10, as the recurrence test lists.
PhraseBank filledBank(std::uint32_t seed = 0) {
    PhraseBank bank;
    bank.seed(seed);
    bank.fill();
    return bank;
}

TEST(PhraseBankTest, HoldsTheThirtyPhrasesInSlotOrder) {
    const std::vector<std::string> expected = {"テレビ",
                                               "冷蔵庫",
                                               "自動車",
                                               "電車",
                                               "高速道路",
                                               "田んぼ",
                                               "地球",
                                               "ゲーム",
                                               "机",
                                               "学校",
                                               "こんにちは",
                                               "こんばんは",
                                               "ご機嫌はいかが？",
                                               "さようなら",
                                               "暑いですね",
                                               "寒いですね",
                                               "何して遊ぶ？",
                                               "こらっ！",
                                               "勉強しなさい！",
                                               "賞味期限切れてるよ…。",
                                               "愛してる",
                                               "お前が好きだ",
                                               "結婚しよう",
                                               "かわいいね",
                                               "バカップル",
                                               "ペアルック",
                                               "同棲生活",
                                               "一緒にいよう",
                                               "お風呂にする？お食事にする？",
                                               "金婚式"};
    const PhraseBank bank = filledBank();
    // Slots run across categories of ten: slot 13 is category 1, index 3, which is さようなら.
    for (int slot = 0; slot < PhraseBank::kSlotCount; ++slot) {
        EXPECT_EQ(bank.phraseAt(slot / 10, slot % 10), expected[slot]) << "slot " << slot;
    }
}

TEST(PhraseBankTest, KeepsTheEasilyMistypedCodePoints) {
    const PhraseBank bank = filledBank();
    struct Case {
        int category, index;
        std::u32string codePoints;
    };
    // Compared as code points, so a look-alike fails: U+30FC rather than a dash, the full-width ？
    // U+FF1F and ！ U+FF01, and the single ellipsis U+2026 rather than three dots.
    const Case cases[] = {
        {0, 7, U"\u30B2\u30FC\u30E0"},  // ゲーム with the prolonged sound mark
        {1, 2, U"\u3054\u6A5F\u5ACC\u306F\u3044\u304B\u304C\uFF1F"},
        {1, 7, U"\u3053\u3089\u3063\uFF01"},
        {1, 9, U"\u8CDE\u5473\u671F\u9650\u5207\u308C\u3066\u308B\u3088\u2026\u3002"},
        {2, 8,
         U"\u304A\u98A8\u5442\u306B\u3059\u308B\uFF1F\u304A\u98DF\u4E8B\u306B\u3059\u308B\uFF1F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePoints(bank.phraseAt(c.category, c.index)), c.codePoints)
            << "category " << c.category << " index " << c.index;
    }
}

TEST(PhraseBankTest, NoPhraseHasABlankOrAHalfWidthCharacterAndNoneIsEmpty) {
    const PhraseBank bank = filledBank();
    // Each phrase has 1 to 14 code points; the longest, お風呂にする？お食事にする？, is 7 + 7. Every code point
    // must be U+2000 or above, which keeps out ASCII blanks, letters and punctuation.
    for (int slot = 0; slot < PhraseBank::kSlotCount; ++slot) {
        const std::u32string text = codePoints(bank.phraseAt(slot / 10, slot % 10));
        EXPECT_GE(text.size(), 1u);
        EXPECT_LE(text.size(), 14u);
        for (char32_t cp : text) {
            EXPECT_GE(cp, 0x2000u) << "slot " << slot;
        }
    }
}

TEST(PhraseBankTest, OutOfRangeSlotsAreRefused) {
    const PhraseBank bank = filledBank();
    // Category 3, index 10 and category -1 each fall outside the grid of three categories of ten.
    EXPECT_THROW(bank.phraseAt(3, 0), std::out_of_range);
    EXPECT_THROW(bank.phraseAt(0, 10), std::out_of_range);
    EXPECT_THROW(bank.phraseAt(-1, 0), std::out_of_range);
}

TEST(PhraseBankTest, ReleaseEmptiesTheBank) {
    // After release every slot can still be read but holds an empty string; none is out of range.
    PhraseBank bank = filledBank();
    bank.release();
    for (int slot = 0; slot < PhraseBank::kSlotCount; ++slot) {
        EXPECT_EQ(bank.phraseAt(slot / 10, slot % 10), "") << "slot " << slot;
    }
}

// Worked out from the generator's definition outside this code base:
// seed = seed * 134775813 + 1 (mod 2^32), index = (seed * 10) >> 32.
TEST(LcgRandomTest, DrawsFollowTheFixedRecurrence) {
    struct Case {
        std::uint32_t seed;
        std::vector<std::uint32_t> indices;
    };
    const Case cases[] = {
        {0, {0, 0, 8, 2, 2, 6, 3, 1}},
        {12345678, {6, 5, 1, 9, 3, 3, 2, 3}},
        {86399999, {7, 9, 3, 2, 1, 0, 8, 9}},
    };
    for (const Case& c : cases) {
        // A fresh generator per case, so no state carries over between seeds. Seed 0: the state
        // becomes 0 × 134775813 + 1 = 1, and (1 × 10) >> 32 = 0. The next state, 134775814, gives
        // 1347758140 >> 32 = 0 again.
        LcgRandom random;
        random.seed(c.seed);
        std::vector<std::uint32_t> drawn;
        for (std::size_t i = 0; i < c.indices.size(); ++i) {
            drawn.push_back(random.draw(10));
        }
        EXPECT_EQ(drawn, c.indices) << "seed " << c.seed;
    }
}

TEST(LcgRandomTest, SeedZeroStepsToOne) {
    LcgRandom random;
    random.seed(0);
    EXPECT_EQ(random.draw(10), 0u);
    // state() holds the stepped value, 1, not the seed, so a seed of 0 does not stay at 0.
    EXPECT_EQ(random.state(), 1u);
}

TEST(PhraseBankTest, EachPickMakesOneDrawWithinItsCategory) {
    // The expected indices are those of seed 12345678 in the recurrence test. So filling the bank
    // takes no draw, and each pick takes exactly one draw over 10.
    PhraseBank bank = filledBank(12345678);
    const std::vector<int> expected = {6, 5, 1, 9, 3, 3, 2, 3};
    for (int index : expected) {
        EXPECT_EQ(bank.pickPhrase(LoveLines), bank.phraseAt(LoveLines, index));
    }
}

TEST(PhraseBankTest, PicksNeverLeaveTheirCategory) {
    for (int category = 0; category < kCategoryCount; ++category) {
        // A fresh bank with the same seed for each category. Every one of 2000 picks must be one
        // of that category's phrases, and together the picks must reach them all.
        PhraseBank bank = filledBank(4242);
        std::set<std::string> own;
        for (int i = 0; i < PhraseBank::kPhrasesPerCategory; ++i) {
            own.insert(bank.phraseAt(category, i));
        }
        std::set<std::string> seen;
        for (int i = 0; i < 2000; ++i) {
            const std::string& picked = bank.pickPhrase(category);
            ASSERT_TRUE(own.count(picked)) << picked;
            seen.insert(picked);
        }
        EXPECT_EQ(seen.size(), own.size());
    }
}

// Worked out as above, with 7, 3 or 1000 in place of 10.
TEST(PhraseBankTest, OwnPhrasesAreDrawnOneDrawAPickOverTheListSize) {
    // Index = (state × count) >> 32, so the same states map by scale. The state that gives 6, 5,
    // 1, 9 over 10 gives 4, 3, 0, 6 over 7, and a one-phrase list always gives 0.
    const std::vector<std::string> seven = {"あ", "い", "う", "え", "お", "か", "き"};
    std::vector<std::string> thousand;
    thousand.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        thousand.push_back(std::to_string(i));
    }
    struct Case {
        std::uint32_t seed;
        std::vector<std::string> phrases;
        std::vector<int> indices;
    };
    const Case cases[] = {
        {12345678, seven, {4, 3, 0, 6, 2, 2, 1, 2, 5, 6}},
        {0, seven, {0, 0, 6, 1, 1, 4, 2, 1, 2, 2}},
        {86399999, thousand, {723, 995, 338, 231, 153, 84}},
        {86399999, {"机"}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Own phrases are set after filling, so the built-in slots and the own list share one bank
        // and one generator state.
        PhraseBank bank = filledBank(c.seed);
        bank.setOwnPhrases(c.phrases);
        for (int index : c.indices) {
            EXPECT_EQ(bank.pickPhrase(OwnWords), c.phrases[index]) << "seed " << c.seed;
        }
    }
}

TEST(PhraseBankTest, OwnAndBuiltInPicksShareTheOneGenerator) {
    // Seed 12345678: two draws over 3 give 1, 1; the third draw over 10 gives 1.
    PhraseBank bank = filledBank(12345678);
    // Draws over 3 and over 10 come from one stream. With a separate generator the LoveLines pick
    // would take the first draw, 6, not the third, 1.
    bank.setOwnPhrases({"一", "二", "三"});
    EXPECT_EQ(bank.pickPhrase(OwnWords), "二");
    EXPECT_EQ(bank.pickPhrase(OwnWords), "二");
    EXPECT_EQ(bank.pickPhrase(LoveLines), bank.phraseAt(LoveLines, 1));
}

TEST(PhraseBankTest, OwnPicksStayInTheListAndReachAllOfIt) {
    PhraseBank bank = filledBank(4242);
    const std::vector<std::string> own = {"ア", "イ", "ウ", "エ", "オ"};
    bank.setOwnPhrases(own);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string& picked = bank.pickPhrase(OwnWords);
        ASSERT_NE(std::find(own.begin(), own.end(), picked), own.end()) << picked;
        seen.insert(picked);
    }
    EXPECT_EQ(seen.size(), own.size());
}

TEST(PhraseBankTest, NoOwnPickBeforeALoadAndNoneAfterRelease) {
    PhraseBank bank = filledBank(7);
    // With no own list loaded, a pick from OwnWords throws logic_error instead of returning.
    // Release clears the own list as well as the built-in slots.
    EXPECT_THROW(bank.pickPhrase(OwnWords), std::logic_error);
    bank.setOwnPhrases({"机"});
    bank.release();
    EXPECT_TRUE(bank.ownPhrases().empty());
    EXPECT_THROW(bank.pickPhrase(OwnWords), std::logic_error);
    // A refused pick draws nothing: the next pick still takes seed 7's first draw, 2.
    bank.fill();
    // fill() runs again because release emptied the built-in slots; without it phraseAt would give
    // an empty string to compare against.
    EXPECT_EQ(bank.pickPhrase(StandardWords), bank.phraseAt(StandardWords, 2));
}

TEST(PhraseBankTest, EachBuiltInPhraseHasItsReadingAndOnlyKanaPhrasesHaveNone) {
    const auto& readings = kBuiltInReadings;
    // The nine phrases written in kana alone, with their punctuation, expect an empty reading.
    // Every other phrase must find its reading in kBuiltInReadings.
    const std::set<std::string> kanaAlone = {"テレビ",     "ゲーム",     "こんにちは",
                                             "こんばんは", "さようなら", "こらっ！",
                                             "かわいいね", "バカップル", "ペアルック"};
    const PhraseBank bank = filledBank();
    std::set<std::string> covered;
    for (int slot = 0; slot < PhraseBank::kSlotCount; ++slot) {
        const std::string& phrase = bank.phraseAt(slot / 10, slot % 10);
        const std::string& reading = bank.readingAt(slot / 10, slot % 10);
        covered.insert(phrase);
        if (kanaAlone.contains(phrase)) {
            EXPECT_EQ(reading, "") << phrase;
        } else {
            ASSERT_TRUE(readings.contains(phrase)) << phrase;
            // Code point for code point: the full-width ？ and ！ and the ellipsis stay.
            EXPECT_EQ(codePoints(reading), codePoints(readings.at(phrase))) << phrase;
        }
    }
    // Each non-kana phrase was asserted to be in the map, so equal counts mean the map holds
    // nothing the bank lacks: 30 distinct phrases less 9 in kana leave 21 readings.
    EXPECT_EQ(covered.size(), readings.size() + kanaAlone.size());
    EXPECT_THROW(bank.readingAt(3, 0), std::out_of_range);
}

TEST(PhraseBankTest, ADrawGivesThePhraseWithItsReading) {
    PhraseBank bank = filledBank(12345678);
    // The third draw of seed 12345678 over 10 gives 1.
    bank.setOwnPhrases({"一", "二", "三"}, {"いち", "に"});
    // The first two draws over 3 give 1 and 1, so both own draws land on 二. Its reading is に, the
    // second of the two readings given.
    const DrawnPhrase own = bank.draw(OwnWords);
    EXPECT_EQ(own.text, "二");
    EXPECT_EQ(own.reading, "に");
    EXPECT_EQ(bank.draw(OwnWords).reading, "に");
    const DrawnPhrase builtIn = bank.draw(LoveLines);
    EXPECT_EQ(builtIn.text, "お前が好きだ");
    EXPECT_EQ(builtIn.reading, "おまえがすきだ");

    // Readings missing at the end of the list are none.
    PhraseBank shortReadings = filledBank(0);
    // Seed 0 gives 0 on its first two draws over any count up to 31, since 134775814 × 31 is still
    // below 2^32. The first draw takes 一 with いち. After the list is replaced, the second draw
    // takes index 0 again, 二, whose given reading is empty.
    shortReadings.setOwnPhrases({"一", "二"}, {"いち"});
    EXPECT_EQ(shortReadings.draw(OwnWords).reading, "いち");
    shortReadings.setOwnPhrases({"二", "一"}, {"", "いち"});
    EXPECT_EQ(shortReadings.draw(OwnWords).reading, "");
}

TEST(PhraseBankTest, AWeakestPhraseTakesTheReadingGivenWithItOrElseTheOneTheBankKnows) {
    // Seed 0 draws 0 first, over any count.
    struct Case {
        const char* phrase;
        const char* given;
        const char* reading;
    };
    const Case cases[] = {
        {"二人目", "ふたりめ", "ふたりめ"},
        {"冷蔵庫", "", "れいぞうこ"},
        {"薔薇", "", "ばら"},
        {"薔薇", "そうび", "そうび"},
        {"檸檬", "", ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh bank whose own list holds 薔薇 as ばら. Draw 0 picks c.phrase, whose
        // reading is the given one if there is one. Failing that it comes from the built-in
        // readings (冷蔵庫) or the own list (薔薇). For 檸檬, which neither knows, it is empty.
        PhraseBank drawn = filledBank(0);
        drawn.setOwnPhrases({"薔薇"}, {"ばら"});
        drawn.setWeakestPhrases({c.phrase, "机"}, {c.given});
        const DrawnPhrase phrase = drawn.draw(WeakestWords);
        EXPECT_EQ(phrase.text, c.phrase);
        EXPECT_EQ(phrase.reading, c.reading) << c.phrase << " given " << c.given;
    }
}

}  // namespace
}  // namespace vesprill
