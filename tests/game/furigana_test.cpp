// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/furigana.h"

#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

// Each bracket gives the kana for the base just before it, back to a blank or the previous
// bracket. Text outside brackets goes into both text and reading as it stands. A single blank
// before a base is dropped from both, while a second blank stays, as 二人[ふたり]  目[め] shows.
TEST(FuriganaTest, ReadsBasesAndTheirKana) {
    struct Case {
        std::string field;
        std::string text;
        std::string reading;
    };
    const Case cases[] = {
        {"日本[にほん]語[ご]", "日本語", "にほんご"},
        {" 食[た]べる", "食べる", "たべる"},
        {"お 茶[ちゃ]", "お茶", "おちゃ"},
        {"日本語[にほんご]", "日本語", "にほんご"},
        {"毎朝[まいあさ] 早[はや]く 起[お]きる", "毎朝早く起きる", "まいあさはやくおきる"},
        {"お 願[ねが]いします", "お願いします", "おねがいします"},
        {"二人[ふたり]  目[め]", "二人 目", "ふたり め"},
        {"東京[トウキョウ]", "東京", "トウキョウ"},
        {"今日[きょう]は？", "今日は？", "きょうは？"},
    };
    for (const Case& c : cases) {
        const auto furigana = readFurigana(c.field);
        ASSERT_TRUE(furigana.has_value()) << c.field;
        EXPECT_EQ(furigana->text, c.text) << c.field;
        EXPECT_EQ(furigana->reading, c.reading) << c.field;
    }
}

// One bracket that cannot be furigana spoils the whole field: readFurigana then gives no value,
// never a partial reading. A field with no bracket at all gives none either.
TEST(FuriganaTest, AFieldWithAnyBracketThatIsNotFuriganaIsNone) {
    const char* cases[] = {
        "食べる",         // no brackets
        "[にほん]",       // no base
        "日本 [にほん]",  // the base ends at the blank
        "配列[i]",        // not kana
        "日本[にほん",    // never closed
        "日本[]",         // nothing inside
        "日本[日本]",     // kanji inside
        "日本[にほん]語[go]",
        "a[か][き]",  // the second has no base
    };
    for (const char* field : cases) {
        EXPECT_FALSE(readFurigana(field).has_value()) << field;
    }
}

// The long mark counts only beside other kana; blanks, punctuation and # may stand among the kana.
// Empty text, kanji, digits, Latin letters, full-width Latin letters and brackets make the text no
// reading.
TEST(FuriganaTest, TellsKanaFromOtherText) {
    struct Case {
        const char* text;
        bool kana;
    };
    const Case cases[] = {
        {"たべる", true},
        {"タベル", true},
        {"ゲーム", true},
        {"ｹﾞｰﾑ", true},
        {"ごきげんはいかが？", true},
        {"しょうみきげんきれてるよ…。", true},
        {"お ふろ", true},
        {"#しー", true},
        {"ー", false},
        {"", false},
        {"123", false},
        {"to eat", false},
        {"食べる", false},
        {"たべる (verb)", false},
        {"た[べ]る", false},
        {"ＣＤ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isKanaReading(c.text), c.kana) << c.text;
    }
}

}  // namespace
}  // namespace vesprill
