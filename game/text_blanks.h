// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace vesprill {

// A blank dropped at the ends of a phrase or reading: every character ICU calls white space
// (U+00A0 pasted from a web page, U+2009, U+3000, the tab, ...) but the line-ending controls
// (LF, VT, FF, CR, U+0085), which are refused as control characters wherever they are.
bool isEndBlank(char32_t cp);

// One that stands inside a phrase, as a player types it: the space and the ideographic space.
// Any other end blank inside cannot be typed.
bool isTypedBlank(char32_t cp);

// Well-formed UTF-8 without the end blanks at either end.
std::string_view withoutEndBlanks(std::string_view text);

}  // namespace vesprill
