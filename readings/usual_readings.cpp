// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readings/usual_readings.h"

#include <array>

namespace vesprill {

namespace {

// At most two words an entry; an empty second is none.
struct Entry {
    std::array<std::string_view, 2> words;
    std::string_view reading;

    std::size_t count() const { return words[1].empty() ? 1 : 2; }
};

// ipadic splits 一人 and 二人 into a numeral and the counter 人 (イチ + ニン), and gives 日本 and
// the words made of it the reading ニッポン. The words ipadic already has whole, such as 一人っ子,
// 二人三脚 and 日本語, it reads as a dictionary does.
const std::array<Entry, 5> kTable = {{
    {{"一", "人"}, "ひとり"},
    {{"二", "人"}, "ふたり"},
    {{"日本", ""}, "にほん"},
    {{"日本人", ""}, "にほんじん"},
    {{"明後日", ""}, "あさって"},
}};

bool matchesAt(const Entry& entry, std::span<const AnalysedWord> words, std::size_t index) {
    if (index + entry.count() > words.size()) {
        return false;
    }
    for (std::size_t word = 0; word < entry.count(); ++word) {
        if (words[index + word].surface != entry.words[word] ||
            (word > 0 && words[index + word].afterBlank)) {
            return false;
        }
    }
    // 十一人, 二十二人: the numeral ends a larger number, which is read as it is written.
    return !(words[index].numeral && index > 0 && words[index - 1].numeral);
}

}  // namespace

UsualReading usualReadingAt(std::span<const AnalysedWord> words, std::size_t index) {
    for (const Entry& entry : kTable) {
        if (matchesAt(entry, words, index)) {
            return {entry.count(), entry.reading};
        }
    }
    return {};
}

}  // namespace vesprill
