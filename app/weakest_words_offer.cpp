// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/weakest_words_offer.h"

#include <exception>
#include <utility>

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
    } catch (const std::exception&) {
        // Records that cannot be read, or whose module cannot be loaded, offer nothing; the
        // menu may be open mid-round, when no box may come, and the round's end names the
        // fault.
    }
    if (enough) {
        window_.offerWeakestWords([this] { return weakestList(); });
    } else {
        window_.withdrawWeakestWords();
    }
}

GivenReadings WeakestWordsOffer::givenReadings() const {
    return readGivenReadings_ ? readGivenReadings_() : GivenReadings();
}

std::vector<std::string> WeakestWordsOffer::rankedWith(const GivenReadings& given) {
    std::vector<std::string> phrases;
    for (const WeakPhrase& phrase : vesprill::weakestPhrases(
             records_.answersOf(std::nullopt, kAnswersToRank),
             [&given](const std::string& text) { return given.readingOf(text); })) {
        phrases.push_back(phrase.phrase);
    }
    return phrases;
}

std::vector<std::string> WeakestWordsOffer::weakestPhrases() {
    return rankedWith(givenReadings());
}

PhraseList WeakestWordsOffer::weakestList() {
    // A phrase of phrases.txt played in a later run keeps the reading its player wrote, which
    // the records do not hold; it is ranked by it too.
    const GivenReadings given = givenReadings();
    PhraseList list{rankedWith(given), {}};
    for (const std::string& phrase : list.phrases) {
        list.readings.push_back(given.readingOf(phrase));
    }
    return list;
}

}  // namespace vesprill
