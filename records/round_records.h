// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/round_breakdown.h"
#include "game/round_summary.h"
#include "records/misconverted_phrases.h"
#include "records/round_standing.h"

namespace vesprill {

// A round as the records give it back.
struct KeptRound {
    std::int64_t startedAtMilliseconds = 0;  // since 1970-01-01 00:00 UTC
    int category = 0;                        // -1 for a set this program does not know
    std::string phraseSetName;               // as the menu names it
    int words = 0;
    int charactersPerMinute = 0;
    int misses = 0;
    // Kana entry and conversion over its phrases; none for a round no input method composed
    // and for the rounds kept before they were followed.
    std::optional<RoundBreakdown> breakdown = std::nullopt;
    // Its misses that were the right kana converted to the wrong candidate; none for a round
    // with misses kept before their kinds were.
    std::optional<int> conversionMisses = std::nullopt;
};

// A phrase's correct answers, as the weakest phrases are ranked from them.
struct PhraseAnswers {
    std::string phrase;
    // Its last ten, newest first.
    std::vector<std::int64_t> lastAnswerMilliseconds;
    int answers = 0;  // all its correct answers kept
    int misses = 0;   // all its misses kept
    // Of those last ten, the ones an input method composed, newest first: their kana entry
    // and their conversion.
    std::vector<std::int64_t> lastKanaMilliseconds = {};
    std::vector<std::int64_t> lastConversionMilliseconds = {};
    // The misses before each of its last ten answers, in the same order; empty when not read.
    std::vector<int> lastAnswerMisses = {};
};

// Every round the player finished. What the game needs of the store, which lives in a module
// of its own (RoundStore, over SQLite); a failure throws RecordsError naming the file.
class RoundRecords {
  public:
    virtual ~RoundRecords() = default;

    // Keeps the round, committed before this returns, and tells how it stands against the
    // rounds of its set kept before it. The round's phrase list is kept with it, but the
    // player's own set is one set whatever list it was played on.
    virtual RoundStanding keep(const RoundSummary& round) = 0;
    // When a game starts: whatever keep would have to do first, so that the round's end waits
    // only for its commit. Failures are kept for the next keep to throw.
    virtual void prepareToKeep() {}
    // How a round of the set would stand against those kept; reads only.
    virtual RoundStanding standing(int category) = 0;
    // Every round, oldest first; none when there is no file. Reads only.
    virtual void forEachRound(const std::function<void(const KeptRound&)>& visit) = 0;

    // What the records window asks, all reading only. The sets with rounds kept, in the
    // 開始 menu's order; the set of the round started last.
    virtual std::vector<int> setsWithRounds() = 0;
    virtual std::optional<int> lastPlayedSet() = 0;
    // The set's rounds, oldest first.
    virtual std::vector<KeptRound> roundsOf(int category) = 0;
    // The phrases of one set, or of all (none), with at least minimumAnswers correct answers.
    virtual std::vector<PhraseAnswers> answersOf(std::optional<int> category,
                                                 int minimumAnswers) = 0;
    // How many phrases of all sets have at least minimumAnswers correct answers.
    virtual int phrasesWithAnswers(int minimumAnswers) = 0;
    // For the set's phrases, each text written instead when the right kana were converted to
    // the wrong candidate, and how often.
    virtual std::vector<MisconversionCount> misconversionsOf(int category) = 0;

    virtual const std::filesystem::path& file() const = 0;
};

}  // namespace vesprill
