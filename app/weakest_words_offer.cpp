// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/weakest_words_offer.h"

#include "records/records_error.h"
#include "records/round_records.h"
#include "records/weakest_phrases.h"
#include "ui/main_window.h"

namespace vesprill {

WeakestWordsOffer::WeakestWordsOffer(RoundRecords& records, MainWindow& window)
    : records_(records), window_(window) {}

void WeakestWordsOffer::startMenuOpening() {
    if (!lookedAt_) {
        update();
    }
}

void WeakestWordsOffer::update() {
    lookedAt_ = true;
    bool enough = false;
    try {
        enough =
            records_.phrasesWithAnswers(kAnswersToRank) >= static_cast<int>(kWeakestPhraseCount);
    } catch (const RecordsError&) {
        // Records that cannot be read offer nothing; the menu may be open mid-round, when no
        // box may come, and the round's end names the file.
    }
    if (enough) {
        window_.offerWeakestWords([this] { return weakestPhrases(); });
    } else {
        window_.withdrawWeakestWords();
    }
}

std::vector<std::string> WeakestWordsOffer::weakestPhrases() {
    std::vector<std::string> phrases;
    for (const WeakPhrase& phrase :
         vesprill::weakestPhrases(records_.answersOf(std::nullopt, kAnswersToRank), readingOf_)) {
        phrases.push_back(phrase.phrase);
    }
    return phrases;
}

}  // namespace vesprill
