// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/records_schema.h"

#include <SQLiteCpp/Database.h>

#include <string>

namespace vesprill {

namespace {

// Each step takes the file from the version before it to its own. A step, once released,
// never changes: files of that version are out there.
constexpr const char* kSteps[kRecordsSchemaVersion] = {
    // 1: the rounds and the phrases each showed. Times are milliseconds: started_at since
    // 1970-01-01 00:00 UTC, answer_ms from a phrase's showing to its answer (NULL for the one
    // left unanswered). phrase_list names the player's own list a round was played on, '' for
    // the built-in sets.
    R"sql(
        CREATE TABLE rounds (
            id INTEGER PRIMARY KEY,
            started_at INTEGER NOT NULL,
            phrase_set TEXT NOT NULL,
            phrase_list TEXT NOT NULL DEFAULT '',
            words INTEGER NOT NULL,
            characters INTEGER NOT NULL,
            misses INTEGER NOT NULL
        );
        CREATE INDEX rounds_by_set_and_time ON rounds (phrase_set, phrase_list, started_at);
        CREATE INDEX rounds_by_set_and_words ON rounds (phrase_set, phrase_list, words);
        CREATE TABLE round_phrases (
            round_id INTEGER NOT NULL REFERENCES rounds (id),
            position INTEGER NOT NULL,
            phrase TEXT NOT NULL,
            answer_ms INTEGER,
            misses INTEGER NOT NULL,
            PRIMARY KEY (round_id, position)
        ) WITHOUT ROWID;
    )sql",
    // 2: what the records window and the weakest phrases ask for, without reading every
    // phrase of every round: each phrase's correct answers newest first; for each set the
    // phrases it has shown with their answers and misses added up, filled from the rounds the
    // first version kept; a set's rounds in time order from the index alone; the last round.
    R"sql(
        CREATE INDEX round_phrases_answered ON round_phrases (phrase, round_id, position)
            WHERE answer_ms IS NOT NULL;
        CREATE INDEX rounds_by_time ON rounds (started_at);
        CREATE INDEX rounds_of_a_set ON rounds (phrase_set, started_at, words, characters, misses);
        CREATE TABLE phrase_totals (
            phrase_set TEXT NOT NULL,
            phrase TEXT NOT NULL,
            answers INTEGER NOT NULL,
            misses INTEGER NOT NULL,
            PRIMARY KEY (phrase_set, phrase)
        ) WITHOUT ROWID;
        INSERT INTO phrase_totals
            SELECT rounds.phrase_set, phrase, count(answer_ms), sum(round_phrases.misses)
            FROM round_phrases JOIN rounds ON rounds.id = round_id
            GROUP BY rounds.phrase_set, phrase;
    )sql",
    // 3: where each answered phrase's time went, by the input method's composition, in
    // milliseconds that add up to answer_ms: reading it, entering kana, converting, the rest;
    // and its conversion steps. kana_ms, conversion_ms and conversion_steps are NULL for a
    // phrase no input method composed, all five for the phrases of rounds kept before. Each
    // miss, in turn (ordinal from 0), with its kind (1 width forms, 2 unconverted, 3 wrong
    // candidate, 4 mistyped) and the text entered, cut to 64 characters. Each round's kana
    // entry, conversion and conversion steps added up (NULL when no phrase was composed) and
    // its wrong candidates (NULL where its misses were kept before their kinds), so that a
    // set's rounds still come from one index, as the records window reads them, rather than
    // from every phrase of every round.
    R"sql(
        ALTER TABLE rounds ADD COLUMN kana_ms INTEGER;
        ALTER TABLE rounds ADD COLUMN conversion_ms INTEGER;
        ALTER TABLE rounds ADD COLUMN conversion_steps INTEGER;
        ALTER TABLE rounds ADD COLUMN conversion_misses INTEGER;
        DROP INDEX rounds_of_a_set;
        CREATE INDEX rounds_of_a_set_with_breakdown ON rounds (
            phrase_set, started_at, words, characters, misses, kana_ms, conversion_ms,
            conversion_steps);
        ALTER TABLE round_phrases ADD COLUMN reading_ms INTEGER;
        ALTER TABLE round_phrases ADD COLUMN kana_ms INTEGER;
        ALTER TABLE round_phrases ADD COLUMN conversion_ms INTEGER;
        ALTER TABLE round_phrases ADD COLUMN other_ms INTEGER;
        ALTER TABLE round_phrases ADD COLUMN conversion_steps INTEGER;
        CREATE TABLE round_misses (
            round_id INTEGER NOT NULL,
            position INTEGER NOT NULL,
            ordinal INTEGER NOT NULL,
            kind INTEGER NOT NULL,
            entered TEXT NOT NULL CHECK (length(entered) <= 64),
            PRIMARY KEY (round_id, position, ordinal),
            FOREIGN KEY (round_id, position) REFERENCES round_phrases (round_id, position)
        ) WITHOUT ROWID;
    )sql",
};

}  // namespace

void migrateRecords(SQLite::Database& database, int fromVersion) {
    for (int version = fromVersion; version < kRecordsSchemaVersion; ++version) {
        database.exec(kSteps[version]);
    }
    if (fromVersion < kRecordsSchemaVersion) {
        database.exec("PRAGMA user_version = " + std::to_string(kRecordsSchemaVersion));
    }
}

}  // namespace vesprill
