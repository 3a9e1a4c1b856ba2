// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

}  // namespace vesprill
