// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/text_blanks.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace vesprill {

bool isEndBlank(char32_t cp) {
    // Below 0x80 only the space and the tab count, so LF, VT, FF and CR are never trimmed.
    if (cp < 0x80) {
        return cp == U' ' || cp == U'\t';
    }
    const auto c = static_cast<UChar32>(cp);
    // ICU's white space takes in line-ending controls such as U+0085; asking for a character type
    // other than control leaves them out, while the tab is let through by name.
    return u_isUWhiteSpace(c) && (c == '\t' || u_charType(c) != U_CONTROL_CHAR);
}

bool isTypedBlank(char32_t cp) {
    return cp == U' ' || cp == U'\u3000';
}

std::string_view withoutEndBlanks(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t begin = 0;
    while (begin < length) {
        std::int32_t next = begin;
        UChar32 c = 0;
        // U8_NEXT sets c negative on an ill-formed sequence, so trimming stops at a bad byte
        // rather than dropping it.
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !isEndBlank(static_cast<char32_t>(c))) {
            break;
        }
        begin = next;
    }
    std::int32_t end = length;
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c = 0;
        // U8_PREV steps back to the start of the last character without reading before begin, so
        // the two ends never cross.
        U8_PREV(bytes, begin, previous, c);
        if (c < 0 || !isEndBlank(static_cast<char32_t>(c))) {
            break;
        }
        end = previous;
    }
    // For U+3000, "東京" and a space (3 + 6 + 1 = 10 bytes), begin ends at 3 and end at 9, giving
    // the six bytes of 東京.
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

}  // namespace vesprill
