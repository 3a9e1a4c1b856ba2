// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hiragana.h"

#include <unicode/unistr.h>

namespace vesprill {

namespace {

// The two syllabaries lie 0x60 apart in the same order, from the small a to the small ke, and
// again for the iteration marks.
constexpr UChar32 kOffset = 0x60;

bool hasHiragana(UChar32 cp) {
    return (cp >= 0x30A1 && cp <= 0x30F6) || cp == 0x30FD || cp == 0x30FE;
}

}  // namespace

std::string katakanaToHiragana(std::string_view text) {
    const icu::UnicodeString katakana = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::UnicodeString hiragana;
    for (int32_t i = 0; i < katakana.length(); i = katakana.moveIndex32(i, 1)) {
        const UChar32 cp = katakana.char32At(i);
        hiragana.append(hasHiragana(cp) ? cp - kOffset : cp);
    }
    std::string out;
    hiragana.toUTF8String(out);
    return out;
}

}  // namespace vesprill
