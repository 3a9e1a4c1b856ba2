// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/miss_hint.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

// The kind is given, so missHint only words the difference. For WidthForms it quotes the first
// character whose form differs and the form the phrase has it in (全角 full-width, 半角 half-width);
// half-width ｶﾞ is two code points but is quoted as one character. For WrongCandidate it quotes
// the differing run on each side, as 「会い」 against 「愛」. For Mistyped it gives the 1-based position
// of the first difference, one past the end when the text stops short: 冷蔵 against 冷蔵庫 gives 3.
TEST(MissHintTest, SaysWhereTheTextAndThePhraseDiffer) {
    struct Case {
        MissKind kind;
        const char* text;
        const char* phrase;
        const char* hint;
    };
    const Case cases[] = {
        {MissKind::WidthForms, "ご機嫌はいかが?", "ご機嫌はいかが？", "「?」は全角の「？」です"},
        {MissKind::WidthForms, "こらっ!", "こらっ！", "「!」は全角の「！」です"},
        {MissKind::WidthForms, "Ａ型", "A型", "「Ａ」は半角の「A」です"},
        {MissKind::WidthForms, "ｶﾞｯｺｳ", "ガッコウ", "「ｶﾞ」は全角の「ガ」です"},
        {MissKind::WidthForms, "ガッコウ", "ｶﾞｯｺｳ", "「ガ」は半角の「ｶﾞ」です"},
        // The first that differs, of several.
        {MissKind::WidthForms, "お風呂にする?お食事にする?", "お風呂にする？お食事にする？",
         "「?」は全角の「？」です"},
        {MissKind::WidthForms, "愛して る", "愛して　る", "「 」は全角の「　」です"},
        {MissKind::Unconverted, "きしゃ", "汽車", "変換されていません"},
        {MissKind::WrongCandidate, "記者", "汽車", "「記者」ではなく「汽車」（読みは同じです）"},
        {MissKind::WrongCandidate, "熱いですね", "暑いですね",
         "「熱」ではなく「暑」（読みは同じです）"},
        {MissKind::WrongCandidate, "勉強市なさい！", "勉強しなさい！",
         "「市」ではなく「し」（読みは同じです）"},
        {MissKind::WrongCandidate, "同性生活", "同棲生活",
         "「性」ではなく「棲」（読みは同じです）"},
        {MissKind::WrongCandidate, "会いしてる", "愛してる",
         "「会い」ではなく「愛」（読みは同じです）"},
        {MissKind::Mistyped, "電社", "電車", "2 文字目がちがいます"},
        {MissKind::Mistyped, "机 ", "机", "2 文字目がちがいます"},
        {MissKind::Mistyped, "冷蔵", "冷蔵庫", "3 文字目がちがいます"},
        {MissKind::Mistyped, "テレピ", "テレビ", "3 文字目がちがいます"},
        {MissKind::Mistyped, "x", "地球", "1 文字目がちがいます"},
        // Characters, not bytes nor UTF-16 units: 𠮷 lies beyond the basic plane.
        {MissKind::Mistyped, "𠮷野家", "𠮷野屋", "3 文字目がちがいます"},
    };
    // For Unconverted the expected hint quotes neither string, so only the kind decides it.
    for (const Case& c : cases) {
        EXPECT_EQ(missHint(c.kind, c.text, c.phrase), c.hint) << c.text << " / " << c.phrase;
    }
}

}  // namespace
}  // namespace vesprill
