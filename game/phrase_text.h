// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesprill {

// A file may hold more: the phrases after this many are left out.
inline constexpr int kMaxOwnPhrases = 100000;
// In characters (code points), after the blanks at the field's ends are dropped and the text is
// composed; a reading has the same limit.
inline constexpr int kMaxOwnPhraseLength = 64;

// Why a phrases.txt cannot be used, worded for the player and naming the line where there is
// one.
class PhraseTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The phrases of a phrases.txt and their readings, each reading in its phrase's place and
// empty for none.
struct PhraseList {
    std::vector<std::string> phrases;
    std::vector<std::string> readings;
};

// A phrases.txt, in the order written: UTF-8 with or without its byte-order mark, or UTF-16
// with it; one phrase a line ended by LF or CRLF, or a deck exported by Anki as "Notes in Plain
// Text" (see AnkiExportReader for the lines and fields). Of each note's fields, the first is the
// phrase and the reading is the first after it of kana alone, or in furigana that shows the
// phrase; a phrase in furigana ("日本語[にほんご]") brings its own. A field of HTML is taken as
// the text it shows (see htmlShownText). Each phrase and reading loses the blanks at its ends
// (every white space but the line-ending controls) and is taken in Unicode's composed form
// (NFC), the form input methods commit. Notes whose phrase is left empty are skipped, and so
// are the notes after the first kMaxOwnPhrases.
//
// Throws PhraseTextError for a file that is not UTF-8 or UTF-16, holds no phrase, or has a
// phrase or reading too long or with a control or format character in it, or a blank inside
// other than the space and the ideographic space (no input method commits those, nor format
// characters such as zero-width spaces). A line is never cut or mended: a phrase the player
// cannot type would stop the game on it.
PhraseList parsePhraseList(std::string_view bytes);

// The phrases alone.
std::vector<std::string> parsePhraseText(std::string_view bytes);

}  // namespace vesprill
