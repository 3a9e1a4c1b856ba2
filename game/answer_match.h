// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace vesprill {

// Whether an answer enters the phrase: character for character, with no trimming and no folding
// of case or width, but for the pairs that Japanese character-set mappings disagree on and that
// input methods therefore commit differently (Anthy types ～ U+FF5E for "~", Mozc 〜 U+301C):
// 〜/～, ‖/∥, −/－, ¢/￠, £/￡, ¬/￢, each pair one character.
bool answerMatches(std::string_view answer, std::string_view phrase);

}  // namespace vesprill
