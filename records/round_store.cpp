// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/round_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "records/phrase_set_keys.h"
#include "records/records_error.h"
#include "records/records_schema.h"

namespace vesprill {

namespace {

// SQLite does not say why it could not open a file; the system does.
int openFailureOf(const std::filesystem::path& file) {
    std::error_code missing;
    const bool exists = std::filesystem::exists(file, missing);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The journals beside the file need the folder as much as a new file does.
    if ((exists && ::access(file.c_str(), R_OK | W_OK) != 0) ||
        ::access(folder.c_str(), W_OK | X_OK) != 0) {
        return errno;
    }
    return 0;
}

// SQLite's result codes as a player reads them, with the library's or the system's own words
// after them.
std::string reasonOf(const SQLite::Exception& error, sqlite3* connection,
                     const std::filesystem::path& file) {
    const char* reason = nullptr;
    const int extended = error.getExtendedErrorCode();
    // The file would take the write; the journal beside it could not be made.
    const bool folderRefused =
        extended == SQLITE_READONLY_DIRECTORY || extended == SQLITE_READONLY_CANTINIT;
    switch (folderRefused ? SQLITE_CANTOPEN : error.getErrorCode()) {
        case SQLITE_NOTADB:
            reason = "SQLite のデータベースではありません";
            break;
        case SQLITE_CORRUPT:
            reason = "データベースが壊れています";
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            reason = "書き込みが許されていません";
            break;
        case SQLITE_CANTOPEN:
            reason = folderRefused ? "フォルダに書き込めません" : "開けません";
            break;
        case SQLITE_FULL:
            reason = "ディスクがいっぱいです";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            reason = "ほかのプログラムが使い続けています";
            break;
        case SQLITE_IOERR:
            reason = "読み書きに失敗しました";
            break;
        default:
            return error.what();
    }
    int systemError = connection ? sqlite3_system_errno(connection) : 0;
    if (systemError == 0 && (folderRefused || error.getErrorCode() == SQLITE_CANTOPEN)) {
        systemError = openFailureOf(file);
    }
    const std::string detail =
        systemError != 0 ? std::generic_category().message(systemError) : error.what();
    return std::string(reason) + "（" + detail + "）";
}

std::int64_t millisecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

int schemaVersionOf(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getInt();
}

std::string newerVersionReason(int version) {
    return "新しい版の VESPRILL の記録です（版 " + std::to_string(version) +
           "、このプログラムは版 " + std::to_string(kRecordsSchemaVersion) + " まで）";
}

RoundStanding standingIn(SQLite::Database& database, const std::string& setKey,
                         const std::string& phraseList) {
    RoundStanding standing;
    SQLite::Statement best(database,
                           "SELECT max(words) FROM rounds WHERE phrase_set = ?1 AND "
                           "phrase_list = ?2");
    best.bind(1, setKey);
    best.bind(2, phraseList);
    if (best.executeStep() && !best.isColumnNull(0)) {
        standing.earlierBest = best.getColumn(0).getInt();
    }
    SQLite::Statement previous(database,
                               "SELECT words FROM rounds WHERE phrase_set = ?1 AND "
                               "phrase_list = ?2 ORDER BY started_at DESC, id DESC LIMIT 1");
    previous.bind(1, setKey);
    previous.bind(2, phraseList);
    if (previous.executeStep()) {
        standing.previousWords = previous.getColumn(0).getInt();
    }
    return standing;
}

constexpr const char* kCannotKeep = " に記録できません: ";
constexpr const char* kCannotRead = " を読めません: ";

}  // namespace

RoundStore::RoundStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {}

RoundStore::~RoundStore() = default;

RecordsError RoundStore::error(const char* doing, const std::string& reason) const {
    return RecordsError(file_.string() + doing + reason);
}

SQLite::Database& RoundStore::openForWriting() {
    if (database_) {
        return *database_;
    }
    if (file_.has_parent_path()) {
        std::error_code failure;
        std::filesystem::create_directories(file_.parent_path(), failure);
        if (failure) {
            throw error(kCannotKeep, "フォルダを作れません（" + failure.message() + "）");
        }
    }
    std::unique_ptr<SQLite::Database> database;
    try {
        database =
            std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                               static_cast<int>(busyTimeout_.count()));
        // Nothing below writes until the file is known to be one this program can take
        // further: a file that is not a database shows here, at the first read.
        const int version = schemaVersionOf(*database);
        if (version > kRecordsSchemaVersion) {
            throw error(kCannotKeep, newerVersionReason(version));
        }
        // A damaged file, a truncated one among them, may still take a round where its damage
        // does not lie in the way, and would then be written over; it is left alone instead.
        {
            SQLite::Statement check(*database, "PRAGMA quick_check(1)");
            if (check.executeStep() && check.getColumn(0).getString() != "ok") {
                throw error(kCannotKeep,
                            "データベースが壊れています（" + check.getColumn(0).getString() + "）");
            }
        }
        // Readers never wait for a writer, nor one copy of the game for another's reads.
        // Where the file system cannot have it, the rollback journal keeps rounds as whole.
        database->exec("PRAGMA journal_mode = WAL");
        // Each round is on the disk once keep returns.
        database->exec("PRAGMA synchronous = FULL");
        SQLite::Transaction migration(*database, SQLite::TransactionBehavior::IMMEDIATE);
        // Read again under the write lock: another copy may have brought it up meanwhile.
        migrateRecords(*database, schemaVersionOf(*database));
        migration.commit();
    } catch (const SQLite::Exception& failure) {
        throw error(kCannotKeep,
                    reasonOf(failure, database ? database->getHandle() : nullptr, file_));
    }
    database_ = std::move(database);
    return *database_;
}

RoundStanding RoundStore::keep(const RoundSummary& round) {
    SQLite::Database& database = openForWriting();
    try {
        SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
        const std::string setKey = phraseSetKey(round.category);
        const RoundStanding standing = standingIn(database, setKey, round.phraseList);

        SQLite::Statement insertRound(
            database,
            "INSERT INTO rounds (started_at, phrase_set, phrase_list, words, characters, misses) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        insertRound.bind(1, static_cast<std::int64_t>(millisecondsSinceEpoch(round.startedAt)));
        insertRound.bind(2, setKey);
        insertRound.bind(3, round.phraseList);
        insertRound.bind(4, round.words);
        insertRound.bind(5, round.characters);
        insertRound.bind(6, round.misses);
        insertRound.exec();
        const std::int64_t roundId = database.getLastInsertRowid();

        SQLite::Statement insertPhrase(database,
                                       "INSERT INTO round_phrases (round_id, position, phrase, "
                                       "answer_ms, misses) VALUES (?1, ?2, ?3, ?4, ?5)");
        int position = 0;
        for (const ShownPhrase& phrase : round.phrases) {
            insertPhrase.bind(1, static_cast<std::int64_t>(roundId));
            insertPhrase.bind(2, position++);
            insertPhrase.bind(3, phrase.text);
            if (phrase.answerMilliseconds) {
                insertPhrase.bind(4, static_cast<std::int64_t>(*phrase.answerMilliseconds));
            } else {
                insertPhrase.bind(4);
            }
            insertPhrase.bind(5, phrase.misses);
            insertPhrase.exec();
            insertPhrase.reset();
        }
        transaction.commit();
        return standing;
    } catch (const SQLite::Exception& failure) {
        throw error(kCannotKeep, reasonOf(failure, database.getHandle(), file_));
    }
}

SQLite::Database* RoundStore::openForReading(std::unique_ptr<SQLite::Database>& reader) {
    if (!database_) {
        std::error_code missing;
        if (!std::filesystem::exists(file_, missing)) {
            return nullptr;
        }
        reader = std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READONLY,
                                                    static_cast<int>(busyTimeout_.count()));
    }
    SQLite::Database& database = database_ ? *database_ : *reader;
    const int version = schemaVersionOf(database);
    if (version > kRecordsSchemaVersion) {
        throw error(kCannotRead, newerVersionReason(version));
    }
    // A database with no rounds table yet holds no rounds.
    return version == 0 ? nullptr : &database;
}

template <typename Read>
auto RoundStore::reading(Read read) -> decltype(read(std::declval<SQLite::Database*>())) {
    std::unique_ptr<SQLite::Database> reader;
    try {
        return read(openForReading(reader));
    } catch (const SQLite::Exception& failure) {
        sqlite3* connection = reader ? reader->getHandle() : nullptr;
        if (connection == nullptr && database_) {
            connection = database_->getHandle();
        }
        throw error(kCannotRead, reasonOf(failure, connection, file_));
    }
}

RoundStanding RoundStore::standing(int category, const std::string& phraseList) {
    return reading([&](SQLite::Database* database) {
        return database ? standingIn(*database, phraseSetKey(category), phraseList)
                        : RoundStanding{};
    });
}

void RoundStore::forEachRound(const std::function<void(const KeptRound&)>& visit) {
    reading([&](SQLite::Database* database) {
        if (database == nullptr) {
            return;
        }
        SQLite::Statement rounds(*database,
                                 "SELECT started_at, phrase_set, words, characters, misses "
                                 "FROM rounds ORDER BY started_at, id");
        while (rounds.executeStep()) {
            const std::string key = rounds.getColumn(1).getString();
            visit({rounds.getColumn(0).getInt64(), categoryOfPhraseSetKey(key),
                   phraseSetNameOfKey(key), rounds.getColumn(2).getInt(),
                   rounds.getColumn(3).getInt(), rounds.getColumn(4).getInt()});
        }
    });
}

}  // namespace vesprill
