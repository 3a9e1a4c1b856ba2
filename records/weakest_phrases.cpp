// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/weakest_phrases.h"

#include <algorithm>
#include <numeric>

#include "game/code_points.h"

namespace vesprill {

namespace {

// Ranks phrases by how slowly each was typed per character and keeps the slowest few. For each
// phrase, weakestPhrases takes the median seconds per character over its recent answer times and
// counts misses over those same answers. It also takes the median kana and conversion times
// through medianSeconds, which builds on median.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An empty list gives no value; {1200, 800, 3000} gives 1.2.
std::optional<double> medianSeconds(const std::vector<std::int64_t>& milliseconds) {
    if (milliseconds.empty()) {
        return std::nullopt;
    }
    std::vector<double> seconds;
    seconds.reserve(milliseconds.size());
    for (const std::int64_t ms : milliseconds) {
        seconds.push_back(static_cast<double>(ms) / 1000.0);
    }
    return median(std::move(seconds));
}

}  // namespace

std::vector<WeakPhrase> weakestPhrases(const std::vector<PhraseAnswers>& phrases,
                                       const ReadingLookup& readingOf, std::size_t count) {
    std::vector<WeakPhrase> ranked;
    for (const PhraseAnswers& phrase : phrases) {
        // Length is the reading's code points when the lookup gives a non-empty reading, otherwise
        // the phrase's own.
        const std::string reading = readingOf ? readingOf(phrase.phrase) : std::string();
        const int kana = codePointCount(reading);
        const int characters = kana > 0 ? kana : codePointCount(phrase.phrase);
        if (phrase.answers < kAnswersToRank || characters == 0 ||
            phrase.lastAnswerMilliseconds.empty()) {
            continue;
        }
        std::vector<double> perCharacter;
        // Only the first kAnswersRanked times count: times {3000, 2000} over 4 characters give
        // 0.75 and 0.5, median 0.625.
        const std::size_t considered = std::min(phrase.lastAnswerMilliseconds.size(),
                                                static_cast<std::size_t>(kAnswersRanked));
        for (std::size_t i = 0; i < considered; ++i) {
            perCharacter.push_back(static_cast<double>(phrase.lastAnswerMilliseconds[i]) / 1000.0 /
                                   characters);
        }
        // The phrase's total misses are used unless per-answer misses exist; then only those of
        // the answers timed above are summed.
        int misses = phrase.misses;
        if (!phrase.lastAnswerMisses.empty()) {
            const std::size_t counted = std::min(phrase.lastAnswerMisses.size(), considered);
            misses = std::accumulate(
                phrase.lastAnswerMisses.begin(),
                phrase.lastAnswerMisses.begin() + static_cast<std::ptrdiff_t>(counted), 0);
        }
        // The last field records whether the length came from a reading.
        ranked.push_back({phrase.phrase, median(std::move(perCharacter)), misses,
                          medianSeconds(phrase.lastKanaMilliseconds),
                          medianSeconds(phrase.lastConversionMilliseconds), kana > 0});
    }
    // Slowest first, then more misses, then phrase text, so equal rankings always come out in the
    // same order.
    std::sort(ranked.begin(), ranked.end(), [](const WeakPhrase& a, const WeakPhrase& b) {
        if (a.medianSecondsPerCharacter != b.medianSecondsPerCharacter) {
            return a.medianSecondsPerCharacter > b.medianSecondsPerCharacter;
        }
        if (a.misses != b.misses) {
            return a.misses > b.misses;
        }
        return a.phrase < b.phrase;
    });
    // A count of zero leaves nothing.
    if (ranked.size() > count) {
        ranked.resize(count);
    }
    return ranked;
}

// With an empty lookup every phrase is measured by its own code points.
std::vector<WeakPhrase> weakestPhrases(const std::vector<PhraseAnswers>& phrases,
                                       std::size_t count) {
    return weakestPhrases(phrases, ReadingLookup(), count);
}

}  // namespace vesprill
