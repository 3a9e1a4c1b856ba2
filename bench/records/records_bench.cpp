// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the records take with many rounds already kept: a scratch database is filled with
// 1,000, 10,000 and 100,000 rounds of twenty-odd phrases each (some thirty years at ten rounds
// a day). Then, as in a run of the game, the store is told a game starts, the game is played
// (a few seconds here rather than its minute), and the round's end keeps one round and tells
// how it stands: the time it waits there is the figure a player feels. Then it keeps more with
// the file open, and reads the best and the last round. Each count is run with the file in the
// page cache and, where the caches can be dropped (as root), with the file cold.
//
//   records_bench [--game-seconds S] [ROUNDS...]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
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

// Empties the page cache, so that the file is read from the disk; false where that is not
// allowed.
bool dropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return static_cast<bool>(drop);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    double gameSeconds = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game-seconds") == 0 && i + 1 < argc) {
            gameSeconds = std::atof(argv[++i]);
        } else {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    if (counts.empty()) {
        counts = {1000, 10000, 100000};
    }
    std::printf("%9s %9s %6s %15s %14s %14s\n", "rounds", "file MiB", "cache", "round end ms",
                "next keep ms", "standing ms");
    for (const int count : counts) {
        ScratchFolder folder;
        const auto file = folder / "records.sqlite";
        fillRecords(file, count);
        for (const bool cold : {false, true}) {
            if (cold && !dropCaches()) {
                std::printf("%9d %9s %6s %15s\n", count, "", "cold", "(caches not dropped)");
                continue;
            }
            RoundStore store(file);
            store.prepareToKeep();
            std::this_thread::sleep_for(std::chrono::duration<double>(gameSeconds));
            const auto start = Clock::now();
            store.keep(aRound(StandardWords));
            const double roundEnd = milliseconds(Clock::now() - start);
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
            std::printf("%9d %9.1f %6s %15.2f %14.2f %14.3f\n", count,
                        static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0),
                        cold ? "cold" : "warm", roundEnd, median(keeps), median(standings));
        }
    }
    std::printf(
        "round end: the first keep of a run, %.0f s after the game started; next: medians of "
        "20, the file open\n",
        gameSeconds);
    return 0;
}
