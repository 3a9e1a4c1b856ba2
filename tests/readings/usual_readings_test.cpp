// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/usual_readings.h"

#include <gtest/gtest.h>

#include <vector>

namespace vesprill {
namespace {

// Words as the analyser would split them, without the analyser.
TEST(UsualReadingsTest, EntriesMatchWholeWordsAndNeverTheEndOfALargerNumber) {
    // A match covers `matched` words from `index` onward and gives `reading`. A zero word count
    // with an empty reading means that no entry applies at that index.
    struct Case {
        const char* name;
        std::vector<AnalysedWord> words;
        std::size_t index;
        std::size_t matched;
        const char* reading;
    };
    // In these cases a true second field marks numerals. The same words can match or fail
    // depending on what is around them. At index 1 of 十・一・人, a numeral comes before 一, so 一人 there
    // ends 十一人 and is not read ひとり. A third field set on 人 ("words apart") stops the match, while
    // the same field on the first word does not.
    const Case cases[] = {
        {"a numeral and its counter", {{"一", true}, {"人"}, {"旅"}}, 0, 2, "ひとり"},
        {"after another word", {{"お"}, {"二", true}, {"人"}}, 1, 2, "ふたり"},
        {"a word alone", {{"日本"}, {"酒"}}, 0, 1, "にほん"},
        {"the last word", {{"の"}, {"明後日"}}, 1, 1, "あさって"},
        {"the end of a larger number", {{"十", true}, {"一", true}, {"人"}}, 1, 0, ""},
        {"a counter not there", {{"一", true}}, 0, 0, ""},
        {"another counter", {{"一", true}, {"人前"}}, 0, 0, ""},
        {"a longer word", {{"日本語"}}, 0, 0, ""},
        {"a part of a word", {{"日"}, {"本"}}, 0, 0, ""},
        {"words apart", {{"一", true}, {"人", false, true}}, 0, 0, ""},
        {"a blank before the first", {{"二", true, true}, {"人"}}, 0, 2, "ふたり"},
    };
    // The case name goes to each failure message, so a mismatch shows which split broke.
    for (const Case& c : cases) {
        const UsualReading usual = usualReadingAt(c.words, c.index);
        EXPECT_EQ(usual.words, c.matched) << c.name;
        EXPECT_EQ(usual.reading, c.reading) << c.name;
    }
}

}  // namespace
}  // namespace vesprill
