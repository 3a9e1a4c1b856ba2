// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_breakdown.h"

namespace vesprill {

// Adds up kana-entry time, conversion time and conversion steps over the round's phrases whose
// time split shows an input method composed, skipping the rest; the result is created only at the
// first such phrase, so a round with none gives no breakdown.
std::optional<RoundBreakdown> roundBreakdown(const RoundSummary& round) {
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
