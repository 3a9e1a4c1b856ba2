// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/round_records.h"

namespace vesprill {

// A phrase is ranked on its last ten correct answers, and only once it has three: fewer say
// more about a slow day than about the phrase.
inline constexpr int kAnswersRanked = 10;
inline constexpr int kAnswersToRank = 3;
// As many as a round of 苦手な単語 is played on.
inline constexpr std::size_t kWeakestPhraseCount = 10;

// The reading a phrase was given, built in or in the player's phrases.txt; empty for none.
// Never an analyser's guess: ranking the records must not start one.
using ReadingLookup = std::function<std::string(const std::string& phrase)>;

struct WeakPhrase {
    std::string phrase;
    // The median over its last ten answers of the time to answer over the kana of its reading,
    // or over its characters for a phrase without a reading (a phrase of kana alone reads as
    // it is written, so the two agree for it).
    double medianSecondsPerCharacter = 0;
    // The misses before those same answers, where the records say; else all kept.
    int misses = 0;
    // The medians of its kana entry and its conversion, in seconds, over those of its last
    // ten answers an input method composed; none when it composed none of them.
    std::optional<double> medianKanaSeconds = std::nullopt;
    std::optional<double> medianConversionSeconds = std::nullopt;
    // Ranked by its reading's kana.
    bool byReading = false;
};

// The phrases slowest to answer for the keys they take, slowest first: by that median, then
// by their misses, then in the phrases' order, so that the same records always rank alike. By
// the time per kana a one-kanji word with a long reading is not first merely for being short.
std::vector<WeakPhrase> weakestPhrases(const std::vector<PhraseAnswers>& phrases,
                                       const ReadingLookup& readingOf,
                                       std::size_t count = kWeakestPhraseCount);
// Without readings: every phrase by its characters.
std::vector<WeakPhrase> weakestPhrases(const std::vector<PhraseAnswers>& phrases,
                                       std::size_t count = kWeakestPhraseCount);

}  // namespace vesprill
