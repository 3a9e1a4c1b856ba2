// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "game/miss_kind.h"

namespace vesprill {

// What kind of miss a wrong answer is, the first of these that holds:
// - WidthForms: text and phrase are equal once both are taken in NFKC;
// - Unconverted: the phrase holds kanji and the text is kana that read as the phrase's reading;
// - WrongCandidate: the kana the player entered for the text read as the phrase's reading;
// - Mistyped: anything else, and every miss of a phrase without a reading or where the kana
//   entered are not known.
// Kana are compared as hiragana in NFKC, so that katakana, half-width forms and full-width
// punctuation read alike; in the kana entered, a Latin n that no letter follows is the ん an
// input method makes of it once converted. reading is empty for none. UTF-8 throughout.
MissKind classifyMiss(const std::string& text, const std::string& phrase,
                      const std::string& reading, const std::optional<std::string>& enteredKana);

}  // namespace vesprill
