// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes at all as set.ini: reading never crashes, and a value comes back on one line,
// within the readers' limit, and trimmed unless the file holds it between quotation marks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/private_profile.h"
#include "settings/profile_integer.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const vesprill::PrivateProfile profile(text);
    for (const char* section : {"xy", "XY", "", "a"}) {
        for (const char* key : {"x", "y", "", "k"}) {
            const std::string value = profile.value(section, key);
            check(value.size() <= vesprill::PrivateProfile::kValueLimit);
            check(value.find('\n') == std::string::npos);
            check(value.empty() || value.size() == vesprill::PrivateProfile::kValueLimit ||
                  (!isBlank(value.front()) && !isBlank(value.back())) ||
                  text.find('"' + value + '"') != std::string::npos ||
                  text.find('\'' + value + '\'') != std::string::npos);
            vesprill::profileInteger(value);
        }
    }
    vesprill::profileInteger(text);
    return 0;
}
