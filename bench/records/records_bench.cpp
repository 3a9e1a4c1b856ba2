// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the records take with many rounds already kept: a scratch database is filled with
// 1,000, 10,000 and 100,000 rounds of twenty-odd phrases each (some thirty years at ten rounds
// a day), then, as at the end of a round, the store opens it, keeps one more round and tells
// how it stands; then keeps more with the file open, and reads the best and the last round.
//
//   records_bench [ROUNDS...]

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "game/phrase_category.h"
#include "records/records_schema.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace vesprill;

constexpr const char* kKeys[] = {"standard_words", "conversation", "love_lines"};
constexpr const char* kPhrases[] = {
    "テレビ", "冷蔵庫", "こんにちは", "ご機嫌はいかが？", "お風呂にする？お食事にする？", "金婚式"};

// Rounds as the game leaves them, a few minutes apart, written in one transaction.
void fill(const std::filesystem::path& file, int rounds) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode = WAL");
    SQLite::Transaction transaction(database);
    migrateRecords(database, 0);
    SQLite::Statement round(database,
                            "INSERT INTO rounds (started_at, phrase_set, words, characters, "
                            "misses) VALUES (?1, ?2, ?3, ?4, ?5)");
    SQLite::Statement phrase(database, "INSERT INTO round_phrases VALUES (?1, ?2, ?3, ?4, ?5)");
    std::mt19937 random(1);
    std::int64_t startedAt = 1'000'000'000'000;
    for (int i = 0; i < rounds; ++i) {
        const int words = 10 + static_cast<int>(random() % 15);
        startedAt += 300'000 + static_cast<std::int64_t>(random() % 10'000'000);
        round.bind(1, startedAt);
        round.bind(2, kKeys[random() % 3]);
        round.bind(3, words);
        round.bind(4, words * 4);
        round.bind(5, static_cast<int>(random() % 4));
        round.exec();
        round.reset();
        const std::int64_t id = database.getLastInsertRowid();
        for (int position = 0; position <= words; ++position) {
            phrase.bind(1, id);
            phrase.bind(2, position);
            phrase.bind(3, kPhrases[random() % std::size(kPhrases)]);
            if (position < words) {
                phrase.bind(4, static_cast<std::int64_t>(1000 + random() % 4000));
            } else {
                phrase.bind(4);
            }
            phrase.bind(5, static_cast<int>(random() % 2));
            phrase.exec();
            phrase.reset();
        }
    }
    transaction.commit();
}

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
        fill(file, count);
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
            store.standing(i % kCategoryCount, "");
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
