// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_tally.h"

#include <utility>

#include "game/code_points.h"

namespace vesprill {

// Builds one RoundSummary in place: begin clears the previous round, each phraseShown appends a
// phrase and notes when it appeared, missed and answered update the phrase shown last, and finish
// hands back a copy. A miss before any phrase counts only toward the round's total, and an answer
// before any phrase is ignored.
void RoundTally::begin(int category, std::string phraseList,
                       std::chrono::system_clock::time_point startedAt) {
    round_ = {};
    round_.category = category;
    round_.phraseList = std::move(phraseList);
    round_.startedAt = startedAt;
}

void RoundTally::phraseShown(const std::string& phrase, std::chrono::milliseconds at) {
    round_.phrases.push_back({phrase, std::nullopt, 0});
    shownAt_ = at;
}

void RoundTally::missed(std::optional<PhraseMiss> told) {
    ++round_.misses;
    if (round_.phrases.empty()) {
        return;
    }
    ShownPhrase& phrase = round_.phrases.back();
    ++phrase.misses;
    if (told) {
        told->entered = firstCodePoints(told->entered, kMissTextLimit);
        phrase.missed.push_back(std::move(*told));
    }
}

void RoundTally::answered(std::chrono::milliseconds at, std::optional<PhraseTimeSplit> timeSplit) {
    if (round_.phrases.empty()) {
        return;
    }
    ShownPhrase& phrase = round_.phrases.back();
    // Measured from the last phraseShown on the same clock: a phrase shown at 3000 ms and answered
    // at 4250 ms takes 1250.
    phrase.answerMilliseconds = (at - shownAt_).count();
    phrase.timeSplit = timeSplit;
    ++round_.words;
    round_.characters += codePointCount(phrase.text);
}

}  // namespace vesprill
