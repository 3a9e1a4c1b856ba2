// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/phrase_list_digest.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace vesprill {

std::string phraseListDigest(const std::vector<std::string>& phrases) {
    std::vector<std::string> sorted = phrases;
    std::sort(sorted.begin(), sorted.end());
    std::uint64_t hash = 0xcbf29ce484222325u;
    auto add = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3u;
    };
    for (const std::string& phrase : sorted) {
        for (const char byte : phrase) {
            add(static_cast<unsigned char>(byte));
        }
        // No phrase holds a line break, so it ends each one unambiguously.
        add('\n');
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace vesprill
