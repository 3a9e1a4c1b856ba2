// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include "game/round_summary.h"

namespace vesprill {

// A round's kana entry and conversion, added up over its answered phrases.
struct RoundBreakdown {
    std::int64_t kanaMilliseconds = 0;
    std::int64_t conversionMilliseconds = 0;
    int conversionSteps = 0;
};

// None when no phrase of the round was composed through an input method: its time then says
// nothing of kana or conversion.
std::optional<RoundBreakdown> roundBreakdown(const RoundSummary& round);

}  // namespace vesprill
