// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesprill {

inline constexpr int kMaxOwnPhrases = 1000;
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

// A phrases.txt, in the order written: UTF-8, an optional byte-order mark, one phrase a line
// ended by LF or CRLF. Blanks (spaces, ideographic spaces, tabs) at both ends of a line are
// dropped; lines left empty and lines whose first character is then "#" are skipped. A tab
// ends the phrase: the field after it is its reading, and any further fields are ignored, as
// in a tab-separated export of flash cards. Each field loses the blanks at its ends and is
// taken in Unicode's composed form (NFC), the form input methods commit.
//
// Throws PhraseTextError for a file that is not UTF-8, holds no phrase or too many, or has a
// phrase or reading too long or with a control or format character in it (format characters,
// such as zero-width spaces, no input method commits). A line is never cut or mended: a phrase
// the player cannot type would stop the game on it.
PhraseList parsePhraseList(std::string_view bytes);

// The phrases alone.
std::vector<std::string> parsePhraseText(std::string_view bytes);

}  // namespace vesprill
