// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes a records file to look at the records window over: ROUNDS rounds as the benchmarks
// keep them, over the three built-in sets and some years; or, given SECONDS, rounds of
// 標準単語 alone composed through an input method, each that many seconds after the one
// before, the last of them just now.
//
//   records_fixture FILE ROUNDS [SECONDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/records/records_fixture.h"
#include "game/phrase_category.h"
#include "records/round_store.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: records_fixture FILE ROUNDS [SECONDS]\n");
        return 2;
    }
    using namespace vesprill;
    const int rounds = std::atoi(argv[2]);
    if (argc == 3) {
        fillRecords(argv[1], rounds);
        return 0;
    }
    const std::chrono::seconds apart(std::atoi(argv[3]));
    RoundStore store(argv[1]);
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < rounds; ++i) {
        RoundSummary round;
        round.category = StandardWords;
        round.startedAt = now - apart * (rounds - 1 - i);
        // Rising slowly, with the ups and downs of any evening.
        round.words = 8 + i * 10 / std::max(rounds, 1) + (i * 7) % 5;
        round.characters = round.words * 3;
        round.misses = i % 3;
        for (int word = 0; word < round.words; ++word) {
            const std::int64_t answer = 1500 + (word * 300) % 2000;
            round.phrases.push_back(
                {word % 2 == 0 ? "テレビ" : "ご機嫌はいかが？", answer, word % 5 == 0 ? 1 : 0});
            // Composed through an input method: kana entry quickening over the rounds.
            const std::int64_t kana = answer / 2 - i * 200 / std::max(rounds, 1);
            const std::int64_t conversion = answer / 4 + (i * 13 + word) % 150;
            round.phrases.back().timeSplit =
                PhraseTimeSplit{200, kana, conversion, answer - 200 - kana - conversion, 2, true};
        }
        store.keep(round);
    }
    return 0;
}
