// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>

namespace vesprill {

// Milliseconds since midnight, universal time: 0 to 86,399,999.
std::uint32_t timeOfDaySeed(std::chrono::system_clock::time_point now);

}  // namespace vesprill
