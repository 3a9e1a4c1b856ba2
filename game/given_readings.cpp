// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/given_readings.h"

#include "game/phrase_bank.h"
#include "game/phrase_category.h"

namespace vesprill {

// Walks the slots in category-then-index order, so if two built-in slots hold the same phrase, the
// earlier one's reading is kept. Kana-only slots have empty readings and add nothing.
void GivenReadings::addBuiltIn(const PhraseBank& bank) {
    for (int category = 0; category < kCategoryCount; ++category) {
        for (int index = 0; index < PhraseBank::kPhrasesPerCategory; ++index) {
            add(bank.phraseAt(category, index), bank.readingAt(category, index));
        }
    }
}

void GivenReadings::add(const PhraseList& list) {
    // Pairs go only as far as the shorter of the two lists, so phrases past the last reading are
    // left out.
    for (std::size_t i = 0; i < list.phrases.size() && i < list.readings.size(); ++i) {
        add(list.phrases[i], list.readings[i]);
    }
}

void GivenReadings::add(const std::string& phrase, const std::string& reading) {
    if (!phrase.empty() && !reading.empty()) {
        readings_.try_emplace(phrase, reading);
    }
}

const std::string& GivenReadings::readingOf(const std::string& phrase) const {
    // A static empty string, so the reference returned for a phrase that is not found always
    // refers to a live object.
    static const std::string kNone;
    const auto found = readings_.find(phrase);
    return found == readings_.end() ? kNone : found->second;
}

}  // namespace vesprill
