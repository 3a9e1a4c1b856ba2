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

        // Control characters in a phrase, the tab and the CR among them when inside the line.
        {"NUL", std::string("机\nテ\0ビ\n", 12),
         "phrases.txt の 2 行目に制御文字（U+0000）があります。"},
        {"UTF-16 text without a byte-order mark", std::string("L0\0\0", 4),
         "phrases.txt の 1 行目に制御文字（U+0000）があります。"},
        {"tab inside", "テ\tレビ", "phrases.txt の 1 行目に制御文字（U+0009）があります。"},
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

}  // namespace
}  // namespace vesprill
