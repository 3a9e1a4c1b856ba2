// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the records take with many rounds already kept: a scratch database is filled with
// 1,000, 10,000 and 100,000 rounds of twenty-odd phrases each (some thirty years at ten rounds
// a day), then, as at the end of a round, the store opens it, keeps one more round and tells
// how it stands; then keeps more with the file open, and reads the best and the last round.
//
//   records_bench [ROUNDS...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/records/records_fixture.h"
#include "game/phrase_category.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace vesprill;

RoundSummary aRound(int category) {
    RoundSummary round;
    round.category = category;
    round.startedAt = std::chrono::system_clock::now();
    round.words = 12;
    round.characters = 38;
    round.misses = 2;
    for (int i = 0; i < 12; ++i) {
        round.phrases.push_back({"冷蔵庫", 2100 + i, i % 2});
    }
    round.phrases.push_back({"テレビ", std::nullopt, 0});
    return round;
}

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts = {1000, 10000, 100000};
    if (argc > 1) {
        counts.clear();
        for (int i = 1; i < argc; ++i) {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    std::printf("%9s %9s %14s %14s %14s\n", "rounds", "file MiB", "first keep ms", "next keep ms",
                "standing ms");
    for (const int count : counts) {
        ScratchFolder folder;
        const auto file = folder / "records.sqlite";
        fillRecords(file, count);
        RoundStore store(file);
        const auto start = Clock::now();
        store.keep(aRound(StandardWords));
        const double first = milliseconds(Clock::now() - start);
        std::vector<double> keeps;
        std::vector<double> standings;
        for (int i = 0; i < 20; ++i) {
            auto begin = Clock::now();
            store.keep(aRound(i % kCategoryCount));
            keeps.push_back(milliseconds(Clock::now() - begin));
            begin = Clock::now();
            store.standing(i % kCategoryCount);
            standings.push_back(milliseconds(Clock::now() - begin));
        }
        std::printf("%9d %9.1f %14.2f %14.2f %14.3f\n", count,
                    static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0),
                    first, median(keeps), median(standings));
    }
    std::printf(
        "first keep: the file opened and checked as at the first round's end of a run; "
        "next: medians of 20, the file open\n");
    return 0;
}
