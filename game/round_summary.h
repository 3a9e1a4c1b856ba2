// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vesprill {

// One phrase as the round showed it.
struct ShownPhrase {
    std::string text;
    // From its showing to its correct answer; none for the phrase left unanswered at the end.
    std::optional<std::int64_t> answerMilliseconds;
    // Enter released on a text that was not empty and did not match.
    int misses = 0;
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

    virtual void roundFinished(const RoundSummary& round) = 0;
};

}  // namespace vesprill
