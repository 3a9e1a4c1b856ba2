// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/records/records_fixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <map>
#include <random>
#include <string>
#include <utility>

#include "records/records_schema.h"

namespace vesprill {

namespace {

// Picked with random() % 3, so this list must keep exactly three keys.
constexpr const char* kKeys[] = {"standard_words", "conversation", "love_lines"};
constexpr const char* kPhrases[] = {
    "テレビ", "冷蔵庫", "こんにちは", "ご機嫌はいかが？", "お風呂にする？お食事にする？", "金婚式"};

}  // namespace

// Rounds as the game leaves them, a few minutes apart, written in one transaction.
void fillRecords(const std::filesystem::path& file, int rounds) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Set before the transaction opens, since SQLite cannot change the journal mode inside one.
    database.exec("PRAGMA journal_mode = WAL");
    SQLite::Transaction transaction(database);
    // Brought up from version 0 inside the same transaction, so the tables and every row below
    // commit together.
    migrateRecords(database, 0);
    SQLite::Statement round(database,
                            "INSERT INTO rounds (started_at, phrase_set, words, characters, "
                            "misses) VALUES (?1, ?2, ?3, ?4, ?5)");
    // The columns named: later versions add more, which these rounds leave empty.
    SQLite::Statement phrase(database,
                             "INSERT INTO round_phrases (round_id, position, phrase, answer_ms, "
                             "misses) VALUES (?1, ?2, ?3, ?4, ?5)");
    // Each set's phrases added up as the store adds them, written once at the end.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> totals;
    // The fixed seed gives the same file each time for a given round count.
    std::mt19937 random(1);
    std::int64_t startedAt = 1'000'000'000'000;
    for (int i = 0; i < rounds; ++i) {
        const int words = 10 + static_cast<int>(random() % 15);
        const char* set = kKeys[random() % 3];
        // Gaps run from 300,000 to 10,299,999, that is five minutes to nearly three hours if these
        // are milliseconds.
        startedAt += 300'000 + static_cast<std::int64_t>(random() % 10'000'000);
        round.bind(1, startedAt);
        round.bind(2, set);
        round.bind(3, words);
        round.bind(4, words * 4);
        round.bind(5, static_cast<int>(random() % 4));
        round.exec();
        // Reset before the next round's binds so the statement can run again.
        round.reset();
        // Read right after exec, so it is this round's id for its phrase rows.
        const std::int64_t id = database.getLastInsertRowid();
        // A round of 10 words gets positions 0 to 10: ten answered phrases and one more left
        // without an answer time.
        for (int position = 0; position <= words; ++position) {
            phrase.bind(1, id);
            phrase.bind(2, position);
            const char* text = kPhrases[random() % std::size(kPhrases)];
            const int misses = static_cast<int>(random() % 2);
            phrase.bind(3, text);
            if (position < words) {
                phrase.bind(4, static_cast<std::int64_t>(1000 + random() % 4000));
            } else {
                // A bind with no value stores NULL for the unanswered phrase.
                phrase.bind(4);
            }
            phrase.bind(5, misses);
            phrase.exec();
            phrase.reset();
            auto& [answers, missed] = totals[{set, text}];
            // The unanswered phrase still adds its misses but no answer.
            answers += position < words ? 1 : 0;
            missed += misses;
        }
    }
    // No column list, so this relies on the table having these four columns in this order.
    SQLite::Statement total(database, "INSERT INTO phrase_totals VALUES (?1, ?2, ?3, ?4)");
    for (const auto& [key, counts] : totals) {
        total.bind(1, key.first);
        total.bind(2, key.second);
        total.bind(3, counts.first);
        total.bind(4, counts.second);
        total.exec();
        total.reset();
    }
    // Without this commit, the transaction's destructor rolls back and nothing is kept.
    transaction.commit();
}

}  // namespace vesprill
