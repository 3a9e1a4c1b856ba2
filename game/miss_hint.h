// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/miss_kind.h"

namespace vesprill {

// The one line that tells the player, after a miss of that kind, where the text entered and
// the phrase first differ:
// - WidthForms: 「?」は全角の「？」です, or 半角の when the phrase's character is the half-width
//   one, for the first character that differs;
// - Unconverted: 変換されていません;
// - WrongCandidate: 「記者」ではなく「汽車」（読みは同じです）, the shortest runs of text and
// phrase
//   that differ;
// - Mistyped: 3 文字目がちがいます, counted in characters from 1.
// UTF-8 in and out.
std::string missHint(MissKind kind, const std::string& text, const std::string& phrase);

}  // namespace vesprill
