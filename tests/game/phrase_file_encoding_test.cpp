// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_file_encoding.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <string>
#include <vector>

#include "game/phrase_text.h"

namespace vesprill {
namespace {

// Three words and their readings, each line ended by CRLF, as a Japanese Windows editor saves
// them.
const std::string kWords = "薔薇\tばら\r\n檸檬\tれもん\r\n憂鬱\tゆううつ\r\n";

std::string encoded(const std::string& utf8, const char* charset) {
    std::string out(utf8.size() * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        ucnv_convert(charset, "UTF-8", out.data(), static_cast<std::int32_t>(out.size()),
                     utf8.data(), static_cast<std::int32_t>(utf8.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << charset << ": " << u_errorName(status);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

TEST(PhraseFileEncodingTest, ReadsUtf8AndUtf16WithItsMark) {
    struct Case {
        const char* encoding;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"UTF-8", kWords, kWords},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + kWords, kWords},
        {"UTF-16LE with its mark", "\xFF\xFE" + encoded(kWords, "UTF-16LE"), kWords},
        {"UTF-16BE with its mark", "\xFE\xFF" + encoded(kWords, "UTF-16BE"), kWords},
        {"UTF-16LE past U+FFFF", "\xFF\xFE" + encoded("𠮷野家\n", "UTF-16LE"), "𠮷野家\n"},
        {"UTF-16BE mark alone", "\xFE\xFF", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phraseFileText(c.bytes), c.text) << c.encoding;
    }
    // And through the parser, the file never rewritten but read as it is.
    for (const Case& c : {cases[2], cases[3]}) {
        const PhraseList list = parsePhraseList(c.bytes);
        EXPECT_EQ(list.phrases, (std::vector<std::string>{"薔薇", "檸檬", "憂鬱"})) << c.encoding;
        EXPECT_EQ(list.readings, (std::vector<std::string>{"ばら", "れもん", "ゆううつ"}))
            << c.encoding;
    }
}

TEST(PhraseFileEncodingTest, RefusesOtherEncodingsNamingTheOneDetected) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"Shift_JIS", encoded(kWords, "Shift_JIS"),
         "phrases.txt は UTF-8 で保存してください（Shift_JIS のようです）。"},
        // Too little to go by: the detector's best guess, windows-1252, is an even chance.
        {"Shift_JIS of one word", encoded("テレビ\n", "Shift_JIS"),
         "phrases.txt は UTF-8 で保存してください。"},
        {"EUC-JP", encoded(kWords, "EUC-JP"),
         "phrases.txt は UTF-8 で保存してください（EUC-JP のようです）。"},
        // The detector's guesses among the Latin sets are all unsure.
        {"Latin-1", encoded("café\nnaïve\nrésumé\n", "ISO-8859-1"),
         "phrases.txt は UTF-8 で保存してください。"},
        {"a byte no encoding explains", "\xFF", "phrases.txt は UTF-8 で保存してください。"},
        // A file of UTF-8 but for a few bytes was meant as UTF-8: the line is the better hint.
        {"UTF-8 spoilt on one line",
         "薔薇\tばら\n檸檬\tれもん\n憂鬱\tゆううつ\n\n\n caf\xE9\n林檎\tりんご\n",
         "phrases.txt の 6 行目は UTF-8 ではありません。"},
        {"a Shift_JIS line in a file marked as UTF-8",
         "\xEF\xBB\xBF" + encoded(kWords, "Shift_JIS"),
         "phrases.txt の 1 行目は UTF-8 ではありません。"},
        {"UTF-16 with an odd byte at the end", "\xFF\xFE" + encoded("猫", "UTF-16LE") + "x",
         "phrases.txt は UTF-16 として読めません。"},
        {"UTF-16 with a lone surrogate", std::string("\xFF\xFE\x3D\xD8\x0A\x00", 6),
         "phrases.txt は UTF-16 として読めません。"},
    };
    for (const Case& c : cases) {
        try {
            phraseFileText(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const PhraseTextError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace vesprill
