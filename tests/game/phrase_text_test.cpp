// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vesprill {
namespace {

using Phrases = std::vector<std::string>;

// Builds long input: repeated("字", 64) is 192 bytes of UTF-8 but must count as 64 characters
// against the limit.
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
    // A line may end in LF, CRLF or nothing, and a leading UTF-8 mark is skipped. Tabs, spaces and
    // ideographic spaces go from both ends of a line but stay inside. Empty, blank and # lines are
    // skipped; the # counts only as the line's first non-blank half-width character. Characters
    // keep their form and duplicates stay. A UTF-16 file with its mark reads too: FF FE then 4C 30
    // is U+304C.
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
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFE\x4C\x30", 4), {"\u304C"}},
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
    // The limit is reached exactly. Phrases end in CRLF, and after every hundredth come a comment
    // and an empty line; neither may count toward the total or shift the order.
    std::string text = "# 千語\n\n";
    Phrases expected;
    for (int i = 1; i <= kMaxOwnPhrases; ++i) {
        expected.push_back("語" + std::to_string(i));
        text += expected.back() + (i % 100 == 0 ? "\n# 区切り\n\n" : "\r\n");
    }
    EXPECT_EQ(parsePhraseText(text), expected);
}

// A file that must be refused, with the exact message its PhraseTextError must carry.
struct Refused {
    const char* rule;
    std::string bytes;
    std::string message;
};

// The UTF-8 byte-order mark. With it in front, a broken sequence is reported by its line. Without
// it the whole file is judged, and the message asks for UTF-8, naming a likely encoding if one is
// detected.
const std::string kMark = "\xEF\xBB\xBF";

TEST(PhraseTextTest, RefusesWithAMessageNamingTheLine) {
    const Refused cases[] = {
        // Not UTF-8, in a file marked as UTF-8: every ill-formed kind, and in a comment line
        // too.
        {"Latin-1 byte", kMark + "テレビ\ncaf\xE9\n",
         "phrases.txt の 2 行目は UTF-8 ではありません。"},
        {"Shift_JIS text", kMark + "\x83\x65\x83\x8C\x83\x72\n",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"stray continuation byte", kMark + "a\n\n\n\n\n\n\x80\n",
         "phrases.txt の 7 行目は UTF-8 ではありません。"},
        {"sequence cut short at the line end", kMark + "\xE3\x81\n",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"sequence cut short at the file end", kMark + "机\n\xE3",
         "phrases.txt の 2 行目は UTF-8 ではありません。"},
        {"overlong slash", kMark + "\xC0\xAF", "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"overlong three-byte form", kMark + "\xE0\x80\xAF",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"surrogate half", kMark + "\xED\xA0\x80",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"past U+10FFFF", kMark + "\xF4\x90\x80\x80",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"lead byte F5", kMark + "\xF5\x80\x80\x80",
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"in a comment", kMark + "机\n# caf\xE9\n",
         "phrases.txt の 2 行目は UTF-8 ではありません。"},
        // Without the mark, a file that is not UTF-8 at all is asked to be saved as UTF-8.
        {"Shift_JIS text without a mark",
         "\x83\x65\x83\x8C\x83\x72\n\x97\xE2\x91\xA0\x8C\xC9\n\x8E\xA9\x93\xAE\x8E\xD4\n\x93\x64"
         "\x8E\xD4\n"
         "\x8D\x82\x91\xAC\x93\xB9\x98\x48\n\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\n",
         "phrases.txt は UTF-8 で保存してください（Shift_JIS のようです）。"},
        {"a stray byte without a mark", "\x80", "phrases.txt は UTF-8 で保存してください。"},

        // No phrases.
        {"empty file", "", "phrases.txt に単語がありません。"},
        {"byte-order mark only", "\xEF\xBB\xBF", "phrases.txt に単語がありません。"},
        {"comments and blanks only", "# 単語\n\n\u3000\t \r\n#\n",
         "phrases.txt に単語がありません。"},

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

        {"the first fault in the file is the one named", "机\n" + std::string(65, 'a') + "\n\x01\n",
         "phrases.txt の 2 行目は 65 文字あります。単語は 64 文字までです。"},
    };
    // Any exception other than PhraseTextError escapes the try and fails the test as an error. The
    // message must match byte for byte.
    for (const Refused& c : cases) {
        try {
            const Phrases phrases = parsePhraseText(c.bytes);
            ADD_FAILURE() << c.rule << ": accepted " << phrases.size() << " phrases";
        } catch (const PhraseTextError& error) {
            EXPECT_EQ(error.what(), c.message) << c.rule;
        }
    }
}

// Expected phrases and readings index for index, an empty string standing for no reading.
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
         "薔薇\t\t花\n憂鬱\t \u3000 \tmelancholy",
         {"薔薇", "憂鬱"},
         {"", ""}},
        {"the first field of kana after an empty one is the reading",
         "憂鬱\t \u3000 \tゆううつ",
         {"憂鬱"},
         {"ゆううつ"}},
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
        // parsePhraseText must give the same phrases as parsePhraseList, with the readings left
        // out.
        EXPECT_EQ(parsePhraseText(c.bytes), c.phrases) << c.rule;
    }
}

// Anki's "Notes in Plain Text" export, tab-separated with HTML off: its header lines are
// comments, and of each note the first field is the phrase, the second its reading.
TEST(PhraseTextTest, ReadsAnAnkiExportWithThreeFields) {
    // The header lines start with # and are skipped as comments. The third field is ignored, and
    // さくら gets an empty reading because its second field is empty.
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
    // Under NFC a kana followed by the combining voiced mark U+3099 becomes one precomposed code
    // point.
    const std::string ga = "\u304C";
    const std::string decomposedGa = "\u304B\u3099";
    // NFC leaves half-width forms alone, so ﾃﾚﾋﾞ keeps its separate mark. e with U+0301 becomes é,
    // and U+F91D maps to U+6B04. The 64-character limit counts after composition, so 128 code
    // points that compose to 64 pass.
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

// Every character ICU calls white space but the line-ending controls (which are refused as
// control characters wherever they stand).
const char32_t kEndBlanks[] = {
    0x0009, 0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000,
};

// Encodes one code point below U+10000, enough for every entry of kEndBlanks: U+3000 gives E3 80
// 80 and U+00A0 gives C2 A0.
std::string utf8Of(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Concatenates the parts in order, so blanks can be spliced between words when building input.
std::string joined(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        out += part;
    }
    return out;
}

TEST(PhraseTextTest, EveryBlankIsDroppedAtTheEndsAndOnlyTypedOnesStandInside) {
    for (const char32_t cp : kEndBlanks) {
        const std::string blank = utf8Of(cp);
        // The trace shows lowercase, unpadded hex; the expected message builds its own form below.
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(cp));
        const PhraseList list =
            parsePhraseList(joined({"日本語", blank, "\n", blank, blank, "猫\t", blank, "ねこ",
                                    blank, blank, "\n", blank, "\n"}));
        EXPECT_EQ(list.phrases, (Phrases{"日本語", "猫"}));
        EXPECT_EQ(list.readings, (Phrases{"", "ねこ"}));
        if (cp == U' ' || cp == U'\u3000') {
            const std::string inside = joined({"日本", blank, "語"});
            EXPECT_EQ(parsePhraseText(inside), Phrases{inside});
            continue;
        }
        if (cp == U'\t') {
            continue;  // a tab inside ends the phrase
        }
        char code[16];
        // "U+%04X" gives the form the messages use: U+00A0 for 0xA0, U+2028 for 0x2028.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        // The Ogham space mark is of a script of its own: a field with one inside is no reading.
        const std::string inReading = joined({"机\n猫\tね", blank, "こ\n"});
        const std::string inPhrase = joined({"机\n日本", blank, "語\n"});
        if (cp == 0x1680) {
            EXPECT_EQ(parsePhraseList(inReading).readings, (Phrases{"", ""}));
        }
        // For U+1680 only the phrase form must throw; in the reading form the field is passed over
        // instead, as checked just above.
        for (const std::string& line : cp == 0x1680
                                           ? std::vector<std::string>{inPhrase}
                                           : std::vector<std::string>{inPhrase, inReading}) {
            try {
                parsePhraseList(line);
                ADD_FAILURE() << "accepted " << line;
            } catch (const PhraseTextError& error) {
                EXPECT_EQ(error.what(), "phrases.txt の 2 行目に入力できない文字（" +
                                            std::string(code) + "）があります。");
            }
        }
    }
    // The line-ending controls stay refused, at the ends as inside.
    for (const std::string& control :
         {std::string("\v"), std::string("\f"), std::string("\u0085")}) {
        // These controls are not in kEndBlanks and are not trimmed, so they are refused even at
        // the end of a line.
        EXPECT_THROW(parsePhraseList(joined({"日本語", control})), PhraseTextError);
    }
}

TEST(PhraseTextTest, TakesAHundredThousandPhrasesAndLeavesOutTheRest) {
    // 100005 notes of three fields follow two header lines. Only the first kMaxOwnPhrases are
    // kept, and each reading is the second field, ご, not the third.
    std::string text = "#separator:tab\n#html:false\n";
    for (int i = 1; i <= kMaxOwnPhrases + 5; ++i) {
        text += joined({"語", std::to_string(i), "\tご\tword ", std::to_string(i), "\n"});
    }
    // Past the limit nothing is looked at, not even a line that would be refused.
    text += std::string(70, 'x') + "\n";
    // Read, the 70-character line would be refused, so getting a result at all shows that reading
    // stopped at the limit.
    const PhraseList list = parsePhraseList(text);
    ASSERT_EQ(list.phrases.size(), static_cast<std::size_t>(kMaxOwnPhrases));
    EXPECT_EQ(list.phrases.front(), "語1");
    EXPECT_EQ(list.phrases.back(), "語100000");
    EXPECT_EQ(list.readings.back(), "ご");
}

TEST(PhraseTextTest, ReadsTheShownTextOfHtmlFields) {
    // Without an #html header, a field is read as HTML only if it holds tags, so a bare R&amp;B
    // stays. #html:true reads every field as HTML and #html:false none. Shown text is trimmed
    // again, so a trailing &nbsp; goes. A note left with no phrase is skipped: a picture alone, or
    // only the fields of the declared guid and deck columns.
    const WithReadings cases[] = {
        {"tags in a file that says nothing", "<b>日本</b>\tにほん", {"日本"}, {"にほん"}},
        {"a break inside the phrase as nothing",
         "食べ<br>る\t<div>たべる</div>",
         {"食べる"},
         {"たべる"}},
        {"references decoded once the field holds tags", "<i>R&amp;B</i>", {"R&B"}, {""}},
        {"no tags, no HTML: references as written", "R&amp;B", {"R&amp;B"}, {""}},
        {"a no-break space at the end dropped", "<b>日本語</b>&nbsp;", {"日本語"}, {""}},
        {"#html:true reads every field",
         "#html:true\nR&amp;B&nbsp;\tあーる&nbsp;",
         {"R&B"},
         {"あーる"}},
        {"#html:false reads none", "#html:false\n<b>日本</b>\tにほん", {"<b>日本</b>"}, {"にほん"}},
        {"a sound and a picture gone",
         "[sound:neko.mp3]猫<img src=\"neko.jpg\">\tねこ",
         {"猫"},
         {"ねこ"}},
        {"a note of Anki's columns alone is skipped",
         "#guid column:1\n#deck column:2\nq1\tN5\nq2\tN5\t犬\tいぬ",
         {"犬"},
         {"いぬ"}},
        {"a note of a picture alone is skipped",
         "<img src=\"a.jpg\">\tえ\n犬\tいぬ",
         {"犬"},
         {"いぬ"}},
    };
    for (const WithReadings& c : cases) {
        const PhraseList list = parsePhraseList(c.bytes);
        EXPECT_EQ(list.phrases, c.phrases) << c.rule;
        EXPECT_EQ(list.readings, c.readings) << c.rule;
    }
    try {
        parsePhraseList("#html:true\n猫\n日本&nbsp;語\n");
        ADD_FAILURE() << "a no-break space inside was accepted";
    } catch (const PhraseTextError& error) {
        EXPECT_STREQ(error.what(), "phrases.txt の 3 行目に入力できない文字（U+00A0）があります。");
    }
}

TEST(PhraseTextTest, TheReadingIsTheFirstFieldOfKanaOrFuriganaOfThePhrase) {
    // English meanings, meanings with kanji and furigana of another word are passed over. In
    // 日本[にほん]語[ご] each bracket replaces the base before it, and the blank ahead of a base, as in
    // "お 茶[ちゃ]", is swallowed. The phrase written in furigana gives both the phrase and its
    // reading, which wins over later fields. Brackets that do not spell the phrase stay, and
    // katakana readings are kept.
    const WithReadings cases[] = {
        {"a meaning before the reading", "食べる\tto eat\tたべる", {"食べる"}, {"たべる"}},
        {"a meaning alone is no reading", "食べる\tto eat", {"食べる"}, {""}},
        {"a Japanese meaning with kanji is passed over",
         "食べる\t口に入れる\tたべる",
         {"食べる"},
         {"たべる"}},
        {"furigana of the phrase", "食べる\tto eat\t 食[た]べる", {"食べる"}, {"たべる"}},
        {"furigana of each part", "日本語\tJapanese\t日本[にほん]語[ご]", {"日本語"}, {"にほんご"}},
        {"furigana with a blank swallowed", "お茶\ttea\tお 茶[ちゃ]", {"お茶"}, {"おちゃ"}},
        {"furigana of another word is passed over",
         "食べる\t 飲[の]む\tたべる",
         {"食べる"},
         {"たべる"}},
        {"the phrase in furigana brings its reading",
         "日本語[にほんご]\tJapanese",
         {"日本語"},
         {"にほんご"}},
        {"the phrase's furigana wins over a later field",
         " 食[た]べる\tくう",
         {"食べる"},
         {"たべる"}},
        {"brackets that are not furigana stay", "配列[i]\tはいれつ", {"配列[i]"}, {"はいれつ"}},
        {"katakana kept as given", "東京\tトウキョウ", {"東京"}, {"トウキョウ"}},
        {"decomposed furigana shows the phrase once composed",
         "ゲーム機\tgame console\tケ\u3099ーム 機[き]",
         {"ゲーム機"},
         {"ゲームき"}},
    };
    for (const WithReadings& c : cases) {
        const PhraseList list = parsePhraseList(c.bytes);
        EXPECT_EQ(list.phrases, c.phrases) << c.rule;
        EXPECT_EQ(list.readings, c.readings) << c.rule;
    }
}

// The shapes Anki writes, as a player's deck would be exported: the popular Japanese note type
// (Expression, Meaning, Reading in furigana), with and without HTML and Anki's own columns.
TEST(PhraseTextTest, ReadsAnkiExportsAsTheyAre) {
    struct Export {
        const char* kind;
        std::string text;
        Phrases phrases;
        Phrases readings;
    };
    // A field holding quotes or a line break is quoted, with its inner quotes doubled, so one note
    // may span two CRLF lines. Fields named by the guid, notetype, deck and tags column headers
    // are skipped. In the second export the phrase is therefore the fourth field, with its tags
    // and sound removed.
    const Export exports[] = {
        {"HTML off, tags column",
         "#separator:tab\n"
         "#html:false\n"
         "#tags column:4\n"
         "食べる\tto eat\t 食[た]べる\tverb JLPT_N5\n"
         "日本語\tJapanese (language)\t日本[にほん]語[ご]\tnoun\n"
         "お茶\t\"green tea; \"\"ocha\"\"\"\tお 茶[ちゃ]\t\n"
         "ありがとう\tthank you\tありがとう\tphrase\n",
         {"食べる", "日本語", "お茶", "ありがとう"},
         {"たべる", "にほんご", "おちゃ", "ありがとう"}},
        {"HTML on, every column of Anki's own",
         "#separator:tab\r\n"
         "#html:true\r\n"
         "#guid column:1\r\n"
         "#notetype column:2\r\n"
         "#deck column:3\r\n"
         "#tags column:7\r\n"
         "b'K1xq&W<c\tJapanese (recognition)\tCore 2k::Lesson 01\t<b>食べる</b>\t\"to eat<br>\r\n"
         "(also: to live on)\"\t 食[た]べる[sound:taberu.mp3]\tverb\r\n"
         "Bj*A5%zR{L\tJapanese (recognition)\tCore 2k::Lesson 01\t<div>日本語&nbsp;</div>\t"
         "Japanese &amp; culture<img src=\"nihon.jpg\">\t日本[にほん]語[ご]\tnoun\r\n"
         "e\"Q~9m@Lp2\tJapanese (recognition)\tCore 2k::Lesson 02\t\"明後日\"\t\"the day\r\n"
         "after \"\"tomorrow\"\"\"\t明後日[あさって]\t\r\n",
         {"食べる", "日本語", "明後日"},
         {"たべる", "にほんご", "あさって"}},
        {"furigana in the phrase, no reading field",
         "#separator:tab\n#html:false\n 食[た]べる\tto eat\n日本[にほん]語[ご]\tJapanese\n",
         {"食べる", "日本語"},
         {"たべる", "にほんご"}},
        {"a deck of kana readings after the meaning",
         "#separator:tab\n#html:true\n#deck column:1\n"
         "JLPT N5\t先生\tteacher\tせんせい\n"
         "JLPT N5\t学校\tschool\tがっこう\n",
         {"先生", "学校"},
         {"せんせい", "がっこう"}},
    };
    for (const Export& e : exports) {
        // Each export must yield its phrases and readings in note order, one reading per phrase.
        const PhraseList list = parsePhraseList(e.text);
        EXPECT_EQ(list.phrases, e.phrases) << e.kind;
        EXPECT_EQ(list.readings, e.readings) << e.kind;
    }
}

}  // namespace
}  // namespace vesprill
