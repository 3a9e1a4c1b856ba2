// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vesprill {

// A field in Anki's furigana form, read as the text it shows and as that text's reading.
struct Furigana {
    std::string text;     // the bases and the text between them, brackets and all gone
    std::string reading;  // the same with each base's kana in its place
};

// Reads " 漢字[かな]" furigana: a base is the run of characters before "[" back to a blank,
// the start of the field or the previous "]", and one blank before it is dropped
// ("日本[にほん]語[ご]", " 食[た]べる", "お 茶[ちゃ]"). None for a field without brackets, or with
// any bracket that is not furigana (no base, no closing "]", or anything but kana inside), so
// that "配列[i]" stays as it is written.
std::optional<Furigana> readFurigana(std::string_view field);

// Whether the text can be a reading: some kana, and besides them only characters of no script
// of their own (the prolonged sound mark, punctuation such as ？ and 。, blanks, digits) and
// combining marks; no kanji, no Latin letters, no brackets.
bool isKanaReading(std::string_view text);

}  // namespace vesprill
