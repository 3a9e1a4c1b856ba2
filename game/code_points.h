// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vesprill {

// The characters of well-formed UTF-8 text, as the player counts them: its code points.
inline int codePointCount(std::string_view utf8) {
    int count = 0;
    for (const char byte : utf8) {
        // Every code point has exactly one byte that is not a continuation byte.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The text's first count code points, all of it when it has no more.
inline std::string firstCodePoints(std::string_view utf8, int count) {
    std::size_t end = 0;
    for (int seen = 0; end < utf8.size(); ++end) {
        if ((static_cast<unsigned char>(utf8[end]) & 0xC0) != 0x80 && seen++ == count) {
            break;
        }
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace vesprill
