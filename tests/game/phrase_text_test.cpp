// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesprill {
namespace {

using Phrases = std::vector<std::string>;

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

struct Accepted {
    const char* rule;
    std::string bytes;
    Phrases phrases;
};

TEST(PhraseTextTest, ReadsEachFormatRule) {
    const Accepted cases[] = {
        {"one phrase, no line end", "テレビ", {"テレビ"}},
        {"LF line ends", "テレビ\n冷蔵庫\n", {"テレビ", "冷蔵庫"}},
        {"CRLF line ends", "テレビ\r\n冷蔵庫\r\n", {"テレビ", "冷蔵庫"}},
        {"LF and CRLF mixed", "テレビ\r\n冷蔵庫\n机", {"テレビ", "冷蔵庫", "机"}},
        {"byte-order mark", "\xEF\xBB\xBFテレビ\n", {"テレビ"}},
        {"byte-order mark before a comment", "\xEF\xBB\xBF# 理科\n地球\n", {"地球"}},
        {"half-width blanks at both ends", "  テレビ \t\n", {"テレビ"}},
        {"ideographic spaces at both ends", "\u3000テレビ\u3000\u3000\n", {"テレビ"}},
        {"mixed blanks before a CR", "\t\u3000 テレビ \u3000\t\r\n", {"テレビ"}},
        {"blanks inside are kept",
         "お風呂にする？　お食事にする？\nhello world",
         {"お風呂にする？　お食事にする？", "hello world"}},
        {"empty and blank lines skipped", "\n\r\n  \n\u3000\n\t\nテレビ\n\n", {"テレビ"}},
        {"comment lines skipped",
         "#理科\n地球\n# 社会\n  # 字下げした注\n田んぼ",
         {"地球", "田んぼ"}},
        {"a # later in the line is part of the phrase", "C#言語\n", {"C#言語"}},
        {"a full-width ＃ starts a phrase, not a comment", "＃タグ\n", {"＃タグ"}},
        {"characters kept exactly as written",
         "ﾃﾚﾋﾞ\nゲーム\nABCａｂｃ\n…。",
         {"ﾃﾚﾋﾞ", "ゲーム", "ABCａｂｃ", "…。"}},
        {"duplicates kept, each a draw of its own", "机\n机\n", {"机", "机"}},
        {"four-byte characters", "𠮷野家\n", {"𠮷野家"}},
        {"64 characters", std::string(64, 'a'), {std::string(64, 'a')}},
        {"64 kanji, the blanks around them not counted",
         "\u3000\u3000" + repeated("字", 64) + "  \t",
         {repeated("字", 64)}},
        {"a long comment is not a phrase", "#" + std::string(500, 'x') + "\n机", {"机"}},
    };
    for (const Accepted& c : cases) {
        EXPECT_EQ(parsePhraseText(c.bytes), c.phrases) << c.rule;
    }
}

TEST(PhraseTextTest, TakesAThousandPhrasesAmongCommentsAndBlanks) {
    std::string text = "# 千語\n\n";
    Phrases expected;
    for (int i = 1; i <= kMaxOwnPhrases; ++i) {
        expected.push_back("語" + std::to_string(i));
        text += expected.back() + (i % 100 == 0 ? "\n# 区切り\n\n" : "\r\n");
    }
    EXPECT_EQ(parsePhraseText(text), expected);
}

struct Refused {
    const char* rule;
    std::string bytes;
    std::string message;
};

std::string thousandPhrasesThen(const std::string& rest) {
    return repeated("机\n", kMaxOwnPhrases) + rest;
}

TEST(PhraseTextTest, RefusesWithAMessageNamingTheLine) {
    const Refused cases[] = {
        // Not UTF-8: every ill-formed kind, and in a comment line too.
        {"Latin-1 byte", "テレビ\ncaf\xE9\n", "phrases.txt の 2 行目は UTF-8 ではありません。"},
        {"Shift_JIS text", "\x83\x65\x83\x8C\x83\x72\n",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"stray continuation byte", "a\n\n\n\n\n\n\x80\n",
         "phrases.txt の 7 行目は UTF-8 ではありません。"},
        {"sequence cut short at the line end", "\xE3\x81\n",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"sequence cut short at the file end", "机\n\xE3",
         "phrases.txt の 2 行目は UTF-8 ではありません。"},
        {"overlong slash", "\xC0\xAF", "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"overlong three-byte form", "\xE0\x80\xAF",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"surrogate half", "\xED\xA0\x80", "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"lead byte F5", "\xF5\x80\x80\x80", "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"in a comment", "机\n# caf\xE9\n", "phrases.txt の 2 行目は UTF-8 ではありません。"},
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFE\x4C\x30", 4),
         "phrases.txt の 1 行目は UTF-8 ではありません。"},

        // No phrases.
        {"empty file", "", "phrases.txt に単語がありません。"},
        {"byte-order mark only", "\xEF\xBB\xBF", "phrases.txt に単語がありません。"},
        {"comments and blanks only", "# 単語\n\n\u3000\t \r\n#\n",
         "phrases.txt に単語がありません。"},

        // Too many.
        {"1001 phrases", thousandPhrasesThen("机\n"),
         "phrases.txt の 1001 行目は 1001 個目の単語です。単語は 1000 個までです。"},
        {"the 1001st after comments", "# a\n\n" + thousandPhrasesThen("# b\n\n机\n"),
         "phrases.txt の 1005 行目は 1001 個目の単語です。単語は 1000 個までです。"},

        // Too long: refused, not cut.
        {"65 characters", "机\n" + std::string(65, 'a'),
         "phrases.txt の 2 行目は 65 文字あります。単語は 64 文字までです。"},
        {"70 kanji", repeated("字", 70),
         "phrases.txt の 1 行目は 70 文字あります。単語は 64 文字までです。"},

        // Control characters in a phrase, the CR among them when inside the line. (A tab inside
        // the line ends the phrase: see the readings.)
        {"NUL", std::string("机\nテ\0ビ\n", 12),
         "phrases.txt の 2 行目に制御文字（U+0000）があります。"},
        {"UTF-16 text without a byte-order mark", std::string("L0\0\0", 4),
         "phrases.txt の 1 行目に制御文字（U+0000）があります。"},
        {"CR inside", "テ\rレビ\r\n", "phrases.txt の 1 行目に制御文字（U+000D）があります。"},
        {"two CRs before the LF", "テレビ\r\r\n",
         "phrases.txt の 1 行目に制御文字（U+000D）があります。"},
        {"old Mac line ends", "テレビ\r冷蔵庫\r",
         "phrases.txt の 1 行目に制御文字（U+000D）があります。"},
        {"escape", "\x1B[31m赤", "phrases.txt の 1 行目に制御文字（U+001B）があります。"},
        {"DEL", "机\x7F", "phrases.txt の 1 行目に制御文字（U+007F）があります。"},
        {"C1 control", "机\xC2\x85", "phrases.txt の 1 行目に制御文字（U+0085）があります。"},
        {"form feed", "机\n\n\f\n", "phrases.txt の 3 行目に制御文字（U+000C）があります。"},

        {"the first fault in the file is the one named", "机\n" + std::string(65, 'a') + "\n\xFF\n",
         "phrases.txt の 2 行目は 65 文字あります。単語は 64 文字までです。"},
    };
    for (const Refused& c : cases) {
        try {
            const Phrases phrases = parsePhraseText(c.bytes);
            ADD_FAILURE() << c.rule << ": accepted " << phrases.size() << " phrases";
        } catch (const PhraseTextError& error) {
            EXPECT_EQ(error.what(), c.message) << c.rule;
        }
    }
}

struct WithReadings {
    const char* rule;
    std::string bytes;
    Phrases phrases;
    Phrases readings;
};

TEST(PhraseTextTest, ATabEndsThePhraseAndTheNextFieldIsItsReading) {
    const WithReadings cases[] = {
        {"phrase and reading", "薔薇\tばら\n", {"薔薇"}, {"ばら"}},
        {"no tab, no reading", "薔薇\n檸檬\tれもん", {"薔薇", "檸檬"}, {"", "れもん"}},
        {"blanks at each field's ends dropped",
         "\u3000薔薇 \u3000\t \u3000ばら\t\r\n",
         {"薔薇"},
         {"ばら"}},
        {"blanks inside a reading kept", "お風呂\tお ふろ\n", {"お風呂"}, {"お ふろ"}},
        {"an empty reading is none",
         "薔薇\t\t花\n憂鬱\t \u3000 \tゆううつ",
         {"薔薇", "憂鬱"},
         {"", ""}},
        {"further fields ignored, whatever they hold",
         "薔薇\tばら\t花\t\x01\r\u200Bタグ",
         {"薔薇"},
         {"ばら"}},
        {"a tab once refused inside a phrase now ends it", "テ\tレビ", {"テ"}, {"レビ"}},
        {"a reading may start with #", "C#\t#しー", {"C#"}, {"#しー"}},
        {"a reading of 64 characters", "字\t" + repeated("じ", 64), {"字"}, {repeated("じ", 64)}},
    };
    for (const WithReadings& c : cases) {
        const PhraseList list = parsePhraseList(c.bytes);
        EXPECT_EQ(list.phrases, c.phrases) << c.rule;
        EXPECT_EQ(list.readings, c.readings) << c.rule;
        EXPECT_EQ(parsePhraseText(c.bytes), c.phrases) << c.rule;
    }
}

// Anki's "Notes in Plain Text" export, tab-separated with HTML off: its header lines are
// comments, and of each note the first field is the phrase, the second its reading.
TEST(PhraseTextTest, ReadsAnAnkiExportWithThreeFields) {
    const std::string deck =
        "#separator:tab\n"
        "#html:false\n"
        "#tags column:3\n"
        "薔薇\tばら\t花 漢検1級\n"
        "檸檬\tれもん\t果物\n"
        "憂鬱\tゆううつ\t\n"
        "さくら\t\t花\n";
    const PhraseList list = parsePhraseList(deck);
    EXPECT_EQ(list.phrases, (Phrases{"薔薇", "檸檬", "憂鬱", "さくら"}));
    EXPECT_EQ(list.readings, (Phrases{"ばら", "れもん", "ゆううつ", ""}));
}

// Input methods commit the composed form: が is U+304C, not か followed by U+3099.
TEST(PhraseTextTest, PhrasesAndReadingsAreTakenComposed) {
    const std::string ga = "\u304C";
    const std::string decomposedGa = "\u304B\u3099";
    const WithReadings cases[] = {
        {"decomposed kana",
         decomposedGa + "っこう\t" + decomposedGa + "っこう",
         {ga + "っこう"},
         {ga + "っこう"}},
        {"decomposed half-width katakana stay as they are", "ﾃﾚﾋﾞ", {"ﾃﾚﾋﾞ"}, {""}},
        {"a decomposed Latin letter", "Cafe\u0301", {"Caf\u00E9"}, {""}},
        {"a compatibility ideograph", "\uF91D干", {"\u6B04干"}, {""}},
        {"64 characters once composed, 128 before",
         repeated(decomposedGa, 64),
         {repeated(ga, 64)},
         {""}},
    };
    for (const WithReadings& c : cases) {
        const PhraseList list = parsePhraseList(c.bytes);
        EXPECT_EQ(list.phrases, c.phrases) << c.rule;
        EXPECT_EQ(list.readings, c.readings) << c.rule;
    }
}

TEST(PhraseTextTest, RefusesWhatNoInputMethodCommitsAndLongOrBrokenReadings) {
    const Refused cases[] = {
        {"zero-width space", "机\n\n\n薔\u200B薇",
         "phrases.txt の 4 行目に入力できない文字（U+200B）があります。"},
        {"zero-width non-joiner", "薔\u200C薇",
         "phrases.txt の 1 行目に入力できない文字（U+200C）があります。"},
        {"zero-width joiner", "薔\u200D薇",
         "phrases.txt の 1 行目に入力できない文字（U+200D）があります。"},
        {"left-to-right mark", "薔薇\u200E",
         "phrases.txt の 1 行目に入力できない文字（U+200E）があります。"},
        {"right-to-left mark", "\u200F薔薇",
         "phrases.txt の 1 行目に入力できない文字（U+200F）があります。"},
        {"word joiner", "薔\u2060薇",
         "phrases.txt の 1 行目に入力できない文字（U+2060）があります。"},
        {"a byte-order mark inside a line", "薔\uFEFF薇",
         "phrases.txt の 1 行目に入力できない文字（U+FEFF）があります。"},
        {"two files joined: a byte-order mark starts line 2", "\xEF\xBB\xBF机\n\xEF\xBB\xBF薔薇\n",
         "phrases.txt の 2 行目に入力できない文字（U+FEFF）があります。"},
        {"a soft hyphen", "ab\u00ADcd",
         "phrases.txt の 1 行目に入力できない文字（U+00AD）があります。"},
        {"a format character in the reading", "薔薇\tば\u200Bら",
         "phrases.txt の 1 行目に入力できない文字（U+200B）があります。"},
        {"a control character in the reading", "薔薇\tば\rら",
         "phrases.txt の 1 行目に制御文字（U+000D）があります。"},
        {"the first fault in the line is the one named", "\u200B薔\x01薇",
         "phrases.txt の 1 行目に入力できない文字（U+200B）があります。"},
        {"a reading of 65 characters", "字\t" + repeated("じ", 65),
         "phrases.txt の 1 行目の読みは 65 文字あります。読みは 64 文字までです。"},
        {"a long phrase is named before a long reading",
         repeated("字", 65) + "\t" + repeated("じ", 65),
         "phrases.txt の 1 行目は 65 文字あります。単語は 64 文字までです。"},
    };
    for (const Refused& c : cases) {
        try {
            const PhraseList list = parsePhraseList(c.bytes);
            ADD_FAILURE() << c.rule << ": accepted " << list.phrases.size() << " phrases";
        } catch (const PhraseTextError& error) {
            EXPECT_EQ(error.what(), c.message) << c.rule;
        }
    }
    // Comments are not phrases: nothing in them is refused but a file that is not UTF-8.
    EXPECT_EQ(parsePhraseText("# \u200B\x01\n机"), Phrases{"机"});
}

}  // namespace
}  // namespace vesprill
