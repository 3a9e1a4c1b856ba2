// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vesprill {

// A word as the analyser split it out of a phrase.
struct AnalysedWord {
    std::string_view surface;
    // A numeral (名詞,数): 一 in 十一人 is part of a larger number.
    bool numeral = false;
    // Blanks stood between it and the word before: 一 人 is two words, not 一人.
    bool afterBlank = false;
};

// Words, one after another, that the table reads as one.
struct UsualReading {
    // How many words, from the one asked about; none when the table has no entry there.
    std::size_t words = 0;
    std::string_view reading;
};

// The everyday reading of common words that ipadic reads otherwise (一人 as いちにん, 日本 as
// にっぽん, 明後日 as みょうごにち), for the words of a phrase from words[index] on. Entries are
// written as ipadic splits them, so that 一人旅 and 二人目 are corrected through 一人 and 二人,
// and a numeral is never taken out of a larger number (十一人 stays じゅういちにん).
UsualReading usualReadingAt(std::span<const AnalysedWord> words, std::size_t index);

}  // namespace vesprill
