// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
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

struct WeakPhrase {
    std::string phrase;
    // The median over its last ten answers of the time to answer over its characters.
    double medianSecondsPerCharacter = 0;
    int misses = 0;
    // The medians of its kana entry and its conversion, in seconds, over those of its last
    // ten answers an input method composed; none when it composed none of them.
    std::optional<double> medianKanaSeconds = std::nullopt;
    std::optional<double> medianConversionSeconds = std::nullopt;
};

// The phrases slowest to answer for their length, slowest first: by that median, then by
// their misses, then in the phrases' order, so that the same records always rank alike.
std::vector<WeakPhrase> weakestPhrases(const std::vector<PhraseAnswers>& phrases,
                                       std::size_t count = kWeakestPhraseCount);

}  // namespace vesprill
