// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace vesprill {

// An integer value of an INI file as the private-profile readers take it: decimal with an
// optional sign, or hexadecimal after "$", "x", "X", "0x" or "0X" as a 32-bit two's-complement
// pattern. Anything else, trailing text included, gives the default.
int profileInteger(std::string_view text, int defaultValue = 0);

}  // namespace vesprill
