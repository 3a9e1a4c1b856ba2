// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vesprill {

inline constexpr int kMaxOwnPhrases = 1000;
// In characters (code points), after the blanks at the line's ends are dropped.
inline constexpr int kMaxOwnPhraseLength = 64;

// Why a phrases.txt cannot be used, worded for the player and naming the line where there is
// one.
class PhraseTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The phrases of a phrases.txt, in the order written: UTF-8, an optional byte-order mark, one
// phrase a line ended by LF or CRLF. Blanks (spaces, ideographic spaces, tabs) at both ends of
// a line are dropped; lines left empty and lines whose first character is then "#" are
// skipped. Throws PhraseTextError for a file that is not UTF-8, holds no phrase or too many,
// or has a phrase too long or with a control character in it. A line is never cut or mended:
// a phrase the player cannot type would stop the game on it.
std::vector<std::string> parsePhraseText(std::string_view bytes);

}  // namespace vesprill
