// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps rounds in a records file through the store itself, for the end-to-end tests: the
// first of them ROUNDS days ago, one a day, of the set, each phrase answered in 1.2 s a
// character.
//
//   records_fixture FILE CATEGORY ROUNDS

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "game/code_points.h"
#include "game/phrase_bank.h"
#include "records/round_store.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: records_fixture FILE CATEGORY ROUNDS\n");
        return 2;
    }
    using namespace vesprill;
    const int category = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    PhraseBank bank;
    bank.fill();
    RoundStore store(argv[1]);
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < rounds; ++i) {
        RoundSummary round;
        round.category = category;
        round.startedAt = now - std::chrono::hours(24) * (rounds - i);
        round.words = 8 + (i * 7) % 9;
        for (int word = 0; word <= round.words; ++word) {
            const std::string& phrase = bank.phraseAt(category, (i + word) % 10);
            const bool answered = word < round.words;
            const int characters = codePointCount(phrase);
            round.phrases.push_back(
                {phrase, answered ? std::optional<std::int64_t>(1200 * characters) : std::nullopt,
                 word % 4 == 0 ? 1 : 0});
            round.characters += answered ? characters : 0;
            round.misses += word % 4 == 0 ? 1 : 0;
        }
        store.keep(round);
    }
    return 0;
}
