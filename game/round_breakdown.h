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
// nothing of kana or conversion. Inline, as the records module, which links no game code,
// shows it on the round's card.
inline std::optional<RoundBreakdown> roundBreakdown(const RoundSummary& round) {
    std::optional<RoundBreakdown> breakdown;
    for (const ShownPhrase& phrase : round.phrases) {
        if (!phrase.timeSplit || !phrase.timeSplit->composed) {
            continue;
        }
        if (!breakdown) {
            breakdown.emplace();
        }
        breakdown->kanaMilliseconds += phrase.timeSplit->kanaMilliseconds;
        breakdown->conversionMilliseconds += phrase.timeSplit->conversionMilliseconds;
        breakdown->conversionSteps += phrase.timeSplit->conversionSteps;
    }
    return breakdown;
}

}  // namespace vesprill
