// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/miss_kind.h"

namespace vesprill {

// Where an answered phrase's time went, by the state of the input method's composition at
// each moment. The four parts add up to the answer time.
struct PhraseTimeSplit {
    std::int64_t readingMilliseconds = 0;     // from the showing to the first sign of input
    std::int64_t kanaMilliseconds = 0;        // composing, no segment highlighted
    std::int64_t conversionMilliseconds = 0;  // composing with a segment highlighted
    std::int64_t otherMilliseconds = 0;       // no composition open after the first input
    // Each highlighted preedit whose text differed from the one before it.
    int conversionSteps = 0;
    // Whether an input method composed at all; without it the split says nothing of kana
    // entry and conversion, and the round has no breakdown.
    bool composed = false;
};

// One wrong Enter, with what the player had written.
struct PhraseMiss {
    MissKind kind = MissKind::Mistyped;
    std::string entered;  // at most kMissTextLimit code points
};

// One phrase as the round showed it.
struct ShownPhrase {
    ShownPhrase() = default;
    // The phrase as the rounds kept before the composition was followed knew it.
    ShownPhrase(std::string shownText, std::optional<std::int64_t> answer, int missCount)
        : text(std::move(shownText)), answerMilliseconds(answer), misses(missCount) {}

    std::string text;
    // From its showing to its correct answer; none for the phrase left unanswered at the end.
    std::optional<std::int64_t> answerMilliseconds;
    // Enter released on a text that was not empty and did not match.
    int misses = 0;
    // For an answered phrase whose composition was followed; none for rounds kept before it
    // was, and for the phrase left unanswered.
    std::optional<PhraseTimeSplit> timeSplit;
    // Each miss in turn, where its kind was told; misses counts them all.
    std::vector<PhraseMiss> missed;
};

// A game that ran until its clock reached 0. A game cut short is never summed up.
struct RoundSummary {
    int category = 0;
    // For the player's own set, which phrases it was played on (phraseListDigest); empty for
    // the built-in sets, whose phrases never change.
    std::string phraseList;
    std::chrono::system_clock::time_point startedAt;
    int words = 0;
    // Of the phrases answered, in characters (code points).
    int characters = 0;
    int misses = 0;
    std::vector<ShownPhrase> phrases;

    // Speed in characters of committed text a minute: the input method has turned the keys
    // into text before the game sees it. A round lasts exactly one minute.
    int charactersPerMinute() const { return characters; }
};

// Told of every round at its end, after the window shows 終了です。.
class RoundSink {
  public:
    virtual ~RoundSink() = default;

    // When a game starts, a minute before its round can end.
    virtual void roundStarting() {}
    virtual void roundFinished(const RoundSummary& round) = 0;
};

}  // namespace vesprill
