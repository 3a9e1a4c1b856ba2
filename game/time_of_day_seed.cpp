// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/time_of_day_seed.h"

namespace vesprill {

std::uint32_t timeOfDaySeed(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    // system_clock counts Unix time, which has no leap seconds, so whole days are exact.
    const auto sinceEpoch = duration_cast<milliseconds>(now.time_since_epoch());
    const auto sinceMidnight = sinceEpoch - floor<days>(sinceEpoch);
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}

}  // namespace vesprill
