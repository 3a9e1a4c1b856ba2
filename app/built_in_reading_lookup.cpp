// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/built_in_reading_lookup.h"

#include "game/phrase_bank.h"

namespace vesprill {

ReadingLookup builtInReadingLookup(const PhraseBank& bank) {
    // The bank is captured by reference, so it must outlive every use of the lookup returned.
    return [&bank](const std::string& phrase) {
        for (int category = 0; category < kCategoryCount; ++category) {
            for (int index = 0; index < PhraseBank::kPhrasesPerCategory; ++index) {
                // Every category and slot is scanned in order; when a phrase appears twice, the
                // first one's reading wins.
                if (bank.phraseAt(category, index) == phrase) {
                    return bank.readingAt(category, index);
                }
            }
        }
        // A phrase in no built-in set gets an empty reading.
        return std::string();
    };
}

}  // namespace vesprill
