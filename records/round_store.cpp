// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/round_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "game/code_points.h"
#include "game/phrase_category.h"
#include "reasons/system_reason.h"
#include "records/phrase_set_keys.h"
#include "records/records_error.h"
#include "records/records_schema.h"
#include "records/weakest_phrases.h"

namespace vesprill {

namespace {

namespace fs = std::filesystem;

// Where the file really lies: a link's target, whose folder takes the journals.
fs::path realPathOf(const fs::path& file) {
    std::error_code failure;
    fs::path real = fs::weakly_canonical(file, failure);
    return failure ? file : real;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Why a new file or a journal could not be made in the folder; 0 when it could.
int folderRefusal(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

// Why the file itself cannot be opened for writing; 0 when it can, or is not there yet.
int fileRefusal(const fs::path& file) {
    std::error_code failure;
    const fs::file_status status = fs::status(file, failure);
    if (failure && failure.value() != ENOENT) {
        return failure.value();
    }
    if (fs::is_directory(status)) {
        return EISDIR;
    }
    if (fs::exists(status) && ::access(file.c_str(), R_OK | W_OK) != 0) {
        return errno;
    }
    return 0;
}

// SQLite's result codes as a player reads them, in the words every message of the program
// uses.
std::string reasonOf(const SQLite::Exception& error, sqlite3* connection, const fs::path& file) {
    const int code = error.getErrorCode();
    const int extended = error.getExtendedErrorCode();
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    const fs::path real = realPathOf(file);
    const fs::path folder = folderOf(real);
    // The file would take the write; the journal beside it, or the file itself, could not be
    // made.
    const bool folderRefused =
        extended == SQLITE_READONLY_DIRECTORY || extended == SQLITE_READONLY_CANTINIT ||
        (code == SQLITE_CANTOPEN && fileRefusal(real) == 0 && folderRefusal(folder) != 0);
    if (folderRefused) {
        const int why = folderRefusal(folder);
        return "フォルダ " + folder.string() + " に書き込めません（" +
               (why != 0 ? errnoReasonText(why) : reasonText(SystemReason::PermissionDenied)) +
               "）";
    }
    switch (code) {
        case SQLITE_NOTADB:
            return reasonText(SystemReason::NotADatabase);
        case SQLITE_CORRUPT:
            return reasonText(SystemReason::Damaged);
        case SQLITE_FULL:
            return reasonText(SystemReason::DiskFull);
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return reasonText(SystemReason::Locked);
        case SQLITE_READONLY:
        case SQLITE_PERM: {
            // A file the owner made read-only, or one on a read-only mount.
            const int why = ::access(real.c_str(), W_OK) != 0 ? errno : systemError;
            return why != 0 && reasonOfErrno(why) ? errnoReasonText(why)
                                                  : reasonText(SystemReason::PermissionDenied);
        }
        case SQLITE_CANTOPEN: {
            // SQLite does not always say why it could not open a file; the system does.
            const int why = fileRefusal(real);
            if (why != 0 || systemError != 0) {
                return errnoReasonText(why != 0 ? why : systemError);
            }
            return otherReasonText(error.what());
        }
        case SQLITE_IOERR:
            return systemError != 0 ? errnoReasonText(systemError) : otherReasonText(error.what());
        default:
            return otherReasonText(error.what());
    }
}

int schemaVersionOf(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getInt();
}

// What the file says of itself: its version, and whether it is this program's records or a
// database another program made (one without a version and with tables of its own, or a
// version without the rounds). In one statement, so that both are read from the same moment:
// another copy of the game may be making the tables of a new file meanwhile.
struct FileKind {
    int version = 0;
    bool ours = false;
};

FileKind fileKindOf(SQLite::Database& database) {
    SQLite::Statement query(database,
                            "SELECT user_version, (SELECT count(*) FROM sqlite_master), "
                            "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                            "name = 'rounds') FROM pragma_user_version");
    query.executeStep();
    const int version = query.getColumn(0).getInt();
    const int entries = query.getColumn(1).getInt();
    const int rounds = query.getColumn(2).getInt();
    return {version, version == 0 ? entries == 0 : rounds == 1};
}

constexpr const char* kNotOurs = "VESPRILL の記録ファイルではありません";

// Switching the journal wants the file to itself, and SQLite does not wait for that as it waits
// for a write; a file already in WAL is left as it is.
void switchToWal(SQLite::Database& database, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        try {
            if (database.execAndGet("PRAGMA journal_mode").getString() != "wal") {
                database.exec("PRAGMA journal_mode = WAL");
            }
            return;
        } catch (const SQLite::Exception& failure) {
            const bool busy =
                failure.getErrorCode() == SQLITE_BUSY || failure.getErrorCode() == SQLITE_LOCKED;
            if (!busy || std::chrono::steady_clock::now() >= deadline) {
                throw;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

// SQLite's name for the file with the one flag that lets it read from a folder where it can
// make no journal: that nothing will change the file while it is read.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += kDigits[byte >> 4];
            uri += kDigits[byte & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool hasMoved(SQLite::Database& database) {
    int moved = 0;
    return sqlite3_file_control(database.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) ==
               SQLITE_OK &&
           moved != 0;
}

std::int64_t millisecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string newerVersionReason(int version) {
    return "新しい版の VESPRILL の記録です（版 " + std::to_string(version) +
           "、このプログラムは版 " + std::to_string(kRecordsSchemaVersion) + " まで）";
}

// Against every earlier round of the set: the player's own set is one set whatever its list,
// as the records window shows it.
RoundStanding standingIn(SQLite::Database& database, const std::string& setKey) {
    RoundStanding standing;
    SQLite::Statement best(database, "SELECT max(words) FROM rounds WHERE phrase_set = ?1");
    best.bind(1, setKey);
    if (best.executeStep() && !best.isColumnNull(0)) {
        standing.earlierBest = best.getColumn(0).getInt();
    }
    SQLite::Statement previous(database,
                               "SELECT words FROM rounds WHERE phrase_set = ?1 "
                               "ORDER BY started_at DESC, id DESC LIMIT 1");
    previous.bind(1, setKey);
    if (previous.executeStep()) {
        standing.previousWords = previous.getColumn(0).getInt();
    }
    return standing;
}

// The split's five columns from the first given: the four parts and the steps; only the
// parts that were timed for a phrase no input method composed; none for a phrase without one.
void bindTimeSplit(SQLite::Statement& insert, int first,
                   const std::optional<PhraseTimeSplit>& split) {
    for (int column = first; column < first + 5; ++column) {
        insert.bind(column);
    }
    if (!split) {
        return;
    }
    insert.bind(first, static_cast<std::int64_t>(split->readingMilliseconds));
    insert.bind(first + 3, static_cast<std::int64_t>(split->otherMilliseconds));
    if (split->composed) {
        insert.bind(first + 1, static_cast<std::int64_t>(split->kanaMilliseconds));
        insert.bind(first + 2, static_cast<std::int64_t>(split->conversionMilliseconds));
        insert.bind(first + 4, split->conversionSteps);
    }
}

// A file of an earlier version is read as it is, before a round kept brings it up: its
// rounds have no breakdown.
constexpr int kFirstVersionWithTimeSplits = 3;

// A round's kana entry, conversion and conversion steps, NULL where none of its phrases has
// a breakdown; then its wrong candidates, NULL before kinds were told.
const char* breakdownColumns(SQLite::Database& database) {
    return schemaVersionOf(database) < kFirstVersionWithTimeSplits
               ? "NULL, NULL, NULL"
               : "rounds.kana_ms, rounds.conversion_ms, rounds.conversion_steps";
}

const char* missColumns(SQLite::Database& database) {
    return schemaVersionOf(database) < kFirstVersionWithTimeSplits ? "NULL"
                                                                   : "rounds.conversion_misses";
}

std::optional<int> conversionMissesAt(SQLite::Statement& row, int column, int misses) {
    if (misses == 0) {
        return 0;
    }
    if (row.isColumnNull(column)) {
        return std::nullopt;
    }
    return row.getColumn(column).getInt();
}

// What the round's own columns hold of its phrases: the same as adding up round_phrases and
// round_misses, which the records window would otherwise do for every round it shows.
void bindRoundTotals(SQLite::Statement& insert, int first, const RoundSummary& round) {
    if (const std::optional<RoundBreakdown> breakdown = roundBreakdown(round)) {
        insert.bind(first, static_cast<std::int64_t>(breakdown->kanaMilliseconds));
        insert.bind(first + 1, static_cast<std::int64_t>(breakdown->conversionMilliseconds));
        insert.bind(first + 2, breakdown->conversionSteps);
    } else {
        insert.bind(first);
        insert.bind(first + 1);
        insert.bind(first + 2);
    }
    int told = 0;
    int wrongCandidates = 0;
    for (const ShownPhrase& phrase : round.phrases) {
        for (const PhraseMiss& miss : phrase.missed) {
            ++told;
            wrongCandidates += miss.kind == MissKind::WrongCandidate ? 1 : 0;
        }
    }
    if (round.misses > 0 && told == 0) {
        insert.bind(first + 3);
    } else {
        insert.bind(first + 3, wrongCandidates);
    }
}

const char* splitColumns(SQLite::Database& database) {
    return schemaVersionOf(database) < kFirstVersionWithTimeSplits
               ? "NULL, NULL"
               : "round_phrases.kana_ms, round_phrases.conversion_ms";
}

std::optional<RoundBreakdown> breakdownAt(SQLite::Statement& row, int first) {
    if (row.isColumnNull(first)) {
        return std::nullopt;
    }
    return RoundBreakdown{row.getColumn(first).getInt64(), row.getColumn(first + 1).getInt64(),
                          row.getColumn(first + 2).getInt()};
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

std::unique_ptr<SQLite::Database> RoundStore::openChecked(bool create) const {
    std::unique_ptr<SQLite::Database> database;
    try {
        database = std::make_unique<SQLite::Database>(
            file_, SQLite::OPEN_READWRITE | (create ? SQLite::OPEN_CREATE : 0),
            static_cast<int>(busyTimeout_.count()));
        // Nothing below writes until the file is known to be one this program can take
        // further: a file that is not a database shows here, at the first read.
        const FileKind kind = fileKindOf(*database);
        if (kind.version > kRecordsSchemaVersion) {
            throw error(kCannotKeep, newerVersionReason(kind.version));
        }
        if (!kind.ours) {
            throw error(kCannotKeep, kNotOurs);
        }
        // A damaged file, a truncated one among them, may still take a round where its damage
        // does not lie in the way, and would then be written over; it is left alone instead.
        {
            SQLite::Statement check(*database, "PRAGMA quick_check(1)");
            if (check.executeStep() && check.getColumn(0).getString() != "ok") {
                throw error(kCannotKeep, std::string(reasonText(SystemReason::Damaged)) + "（" +
                                             check.getColumn(0).getString() + "）");
            }
        }
        // Readers never wait for a writer, nor one copy of the game for another's reads.
        // Where the file system cannot have it, the rollback journal keeps rounds as whole.
        switchToWal(*database, busyTimeout_);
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
    return database;
}

void RoundStore::prepareToKeep() {
    if (preparation_.valid()) {
        return;
    }
    dropMovedFile();
    if (database_) {
        return;
    }
    preparation_ = std::async(std::launch::async, [this]() -> std::unique_ptr<SQLite::Database> {
        // A new file has no history to check; keep makes it, and its folder.
        std::error_code failure;
        if (!fs::exists(file_, failure) && !failure) {
            return nullptr;
        }
        return openChecked(false);
    });
}

void RoundStore::settlePreparation() {
    if (!preparation_.valid()) {
        return;
    }
    try {
        if (std::unique_ptr<SQLite::Database> database = preparation_.get()) {
            database_ = std::move(database);
        }
    } catch (const RecordsError& failure) {
        preparationFailure_ = failure;
    }
}

void RoundStore::dropMovedFile() {
    if (!database_ || !hasMoved(*database_)) {
        return;
    }
    // The journal at the path may still be the one this connection writes, holding rounds of
    // the file that was there: emptied into that file, it cannot be laid over the replacement.
    // SQLite itself neither checkpoints nor removes the journals of a file that has moved.
    try {
        database_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception&) {
    }
    database_.reset();
}

SQLite::Database& RoundStore::openForWriting() {
    settlePreparation();
    if (preparationFailure_) {
        const RecordsError failure = *std::exchange(preparationFailure_, std::nullopt);
        throw failure;
    }
    dropMovedFile();
    if (database_) {
        return *database_;
    }
    if (file_.has_parent_path()) {
        std::error_code failure;
        std::filesystem::create_directories(file_.parent_path(), failure);
        if (failure) {
            throw error(kCannotKeep, "フォルダ " + file_.parent_path().string() +
                                         " を作れません（" + errnoReasonText(failure.value()) +
                                         "）");
        }
    }
    database_ = openChecked(true);
    return *database_;
}

RoundStanding RoundStore::keep(const RoundSummary& round) {
    SQLite::Database& database = openForWriting();
    try {
        SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
        const std::string setKey = phraseSetKey(round.category);
        const RoundStanding standing = standingIn(database, setKey);

        SQLite::Statement insertRound(
            database,
            "INSERT INTO rounds (started_at, phrase_set, phrase_list, words, characters, misses, "
            "kana_ms, conversion_ms, conversion_steps, conversion_misses) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        insertRound.bind(1, static_cast<std::int64_t>(millisecondsSinceEpoch(round.startedAt)));
        insertRound.bind(2, setKey);
        insertRound.bind(3, round.phraseList);
        insertRound.bind(4, round.words);
        insertRound.bind(5, round.characters);
        insertRound.bind(6, round.misses);
        bindRoundTotals(insertRound, 7, round);
        insertRound.exec();
        const std::int64_t roundId = database.getLastInsertRowid();

        SQLite::Statement insertPhrase(
            database,
            "INSERT INTO round_phrases (round_id, position, phrase, answer_ms, misses, "
            "reading_ms, kana_ms, conversion_ms, other_ms, conversion_steps) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        SQLite::Statement insertMiss(database,
                                     "INSERT INTO round_misses (round_id, position, ordinal, "
                                     "kind, entered) VALUES (?1, ?2, ?3, ?4, ?5)");
        SQLite::Statement addToTotals(
            database,
            "INSERT INTO phrase_totals (phrase_set, phrase, answers, misses) "
            "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (phrase_set, phrase) DO UPDATE SET "
            "answers = answers + excluded.answers, misses = misses + excluded.misses");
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
            bindTimeSplit(insertPhrase, 6, phrase.timeSplit);
            insertPhrase.exec();
            insertPhrase.reset();
            int ordinal = 0;
            for (const PhraseMiss& miss : phrase.missed) {
                insertMiss.bind(1, static_cast<std::int64_t>(roundId));
                insertMiss.bind(2, position - 1);
                insertMiss.bind(3, ordinal++);
                insertMiss.bind(4, static_cast<int>(miss.kind));
                insertMiss.bind(5, firstCodePoints(miss.entered, kMissTextLimit));
                insertMiss.exec();
                insertMiss.reset();
            }
            addToTotals.bind(1, setKey);
            addToTotals.bind(2, phrase.text);
            addToTotals.bind(3, phrase.answerMilliseconds ? 1 : 0);
            addToTotals.bind(4, phrase.misses);
            addToTotals.exec();
            addToTotals.reset();
        }
        transaction.commit();
        return standing;
    } catch (const SQLite::Exception& failure) {
        throw error(kCannotKeep, reasonOf(failure, database.getHandle(), file_));
    }
}

std::unique_ptr<SQLite::Database> RoundStore::openReader() const {
    const fs::path real = realPathOf(file_);
    const auto beside = [&real](const char* suffix) {
        std::error_code missing;
        return fs::exists(real.string() + suffix, missing);
    };
    // A read-only connection to a file in WAL wants to make its shared-memory file beside it.
    // Where the folder takes no file (a backup on read-only media, a folder of mode 555) and
    // no journal of a writer lies there, the file is all there is, and is read as it stands.
    if (folderRefusal(folderOf(real)) != 0 && !beside("-wal") && !beside("-journal")) {
        return std::make_unique<SQLite::Database>(immutableUri(real),
                                                  SQLite::OPEN_READONLY | SQLite::OPEN_URI,
                                                  static_cast<int>(busyTimeout_.count()));
    }
    return std::make_unique<SQLite::Database>(file_, SQLite::OPEN_READONLY,
                                              static_cast<int>(busyTimeout_.count()));
}

SQLite::Database* RoundStore::openForReading(std::unique_ptr<SQLite::Database>& reader) {
    // Whatever the preparation met is for keep to tell; a read tries for itself.
    settlePreparation();
    dropMovedFile();
    if (!database_) {
        std::error_code failure;
        const fs::file_status status = fs::status(file_, failure);
        if (failure) {
            // Only a file that is not there holds no rounds; a folder that cannot be searched
            // may hold them all.
            if (failure.value() == ENOENT) {
                return nullptr;
            }
            throw error(kCannotRead, errnoReasonText(failure.value()));
        }
        if (fs::is_directory(status)) {
            throw error(kCannotRead, reasonText(SystemReason::IsAFolder));
        }
        reader = openReader();
    }
    SQLite::Database& database = database_ ? *database_ : *reader;
    // The file open for writing was found to be ours when it was opened; only a newer program
    // may have taken it further since.
    const FileKind kind =
        database_ ? FileKind{schemaVersionOf(database), true} : fileKindOf(database);
    if (kind.version > kRecordsSchemaVersion) {
        throw error(kCannotRead, newerVersionReason(kind.version));
    }
    if (!kind.ours) {
        throw error(kCannotRead, kNotOurs);
    }
    // A database with no rounds table yet holds no rounds.
    return kind.version == 0 ? nullptr : &database;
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

RoundStanding RoundStore::standing(int category) {
    return reading([&](SQLite::Database* database) {
        return database ? standingIn(*database, phraseSetKey(category)) : RoundStanding{};
    });
}

void RoundStore::forEachRound(const std::function<void(const KeptRound&)>& visit) {
    reading([&](SQLite::Database* database) {
        if (database == nullptr) {
            return;
        }
        SQLite::Statement rounds(*database, std::string("SELECT started_at, phrase_set, words, "
                                                        "characters, misses, ") +
                                                breakdownColumns(*database) + ", " +
                                                missColumns(*database) +
                                                " FROM rounds ORDER BY started_at, id");
        while (rounds.executeStep()) {
            const std::string key = rounds.getColumn(1).getString();
            const int misses = rounds.getColumn(4).getInt();
            visit({rounds.getColumn(0).getInt64(), categoryOfPhraseSetKey(key),
                   phraseSetNameOfKey(key), rounds.getColumn(2).getInt(),
                   rounds.getColumn(3).getInt(), misses, breakdownAt(rounds, 5),
                   conversionMissesAt(rounds, 8, misses)});
        }
    });
}

std::vector<int> RoundStore::setsWithRounds() {
    return reading([](SQLite::Database* database) {
        std::vector<int> sets;
        if (database == nullptr) {
            return sets;
        }
        // One look into the index for each set, rather than a pass over every round.
        SQLite::Statement any(*database, "SELECT 1 FROM rounds WHERE phrase_set = ?1 LIMIT 1");
        for (int category = 0; category < kAllCategoryCount; ++category) {
            any.bind(1, phraseSetKey(category));
            if (any.executeStep()) {
                sets.push_back(category);
            }
            any.reset();
        }
        return sets;
    });
}

std::optional<int> RoundStore::lastPlayedSet() {
    return reading([](SQLite::Database* database) -> std::optional<int> {
        if (database == nullptr) {
            return std::nullopt;
        }
        SQLite::Statement last(*database,
                               "SELECT phrase_set FROM rounds ORDER BY started_at DESC, id DESC "
                               "LIMIT 1");
        if (!last.executeStep()) {
            return std::nullopt;
        }
        const int category = categoryOfPhraseSetKey(last.getColumn(0).getString());
        return category < 0 ? std::nullopt : std::optional<int>(category);
    });
}

std::vector<KeptRound> RoundStore::roundsOf(int category) {
    return reading([category](SQLite::Database* database) {
        std::vector<KeptRound> rounds;
        if (database == nullptr) {
            return rounds;
        }
        // From the index rounds_of_a_set_with_breakdown alone, in its order.
        SQLite::Statement query(*database,
                                std::string("SELECT started_at, words, characters, misses, ") +
                                    breakdownColumns(*database) +
                                    " FROM rounds WHERE phrase_set = ?1 ORDER BY started_at");
        query.bind(1, phraseSetKey(category));
        const std::string name = kPhraseSetNames[category];
        while (query.executeStep()) {
            rounds.push_back({query.getColumn(0).getInt64(), category, name,
                              query.getColumn(1).getInt(), query.getColumn(2).getInt(),
                              query.getColumn(3).getInt(), breakdownAt(query, 4)});
        }
        return rounds;
    });
}

std::vector<PhraseAnswers> RoundStore::answersOf(std::optional<int> category, int minimumAnswers) {
    return reading([category, minimumAnswers](SQLite::Database* database) {
        std::vector<PhraseAnswers> phrases;
        if (database == nullptr) {
            return phrases;
        }
        SQLite::Statement totals(
            *database, category ? "SELECT phrase, answers, misses FROM phrase_totals "
                                  "WHERE phrase_set = ?1 AND answers >= ?2 ORDER BY phrase"
                                : "SELECT phrase, sum(answers), sum(misses) FROM phrase_totals "
                                  "GROUP BY phrase HAVING sum(answers) >= ?2 ORDER BY phrase");
        if (category) {
            totals.bind(1, phraseSetKey(*category));
        }
        totals.bind(2, minimumAnswers);
        while (totals.executeStep()) {
            phrases.push_back({totals.getColumn(0).getString(),
                               {},
                               totals.getColumn(1).getInt(),
                               totals.getColumn(2).getInt(),
                               {}});
        }
        // Each phrase's answers newest first, from the index, stopping at the tenth; only a
        // phrase that other sets show too has rows of theirs to pass over.
        SQLite::Statement last(
            *database,
            std::string("SELECT answer_ms, ") + splitColumns(*database) + ", round_phrases.misses" +
                (category ? " FROM round_phrases JOIN rounds ON rounds.id = round_id "
                            "WHERE phrase = ?1 AND answer_ms IS NOT NULL AND phrase_set = ?2 "
                            "ORDER BY round_id DESC, position DESC LIMIT ?3"
                          : " FROM round_phrases WHERE phrase = ?1 AND answer_ms IS NOT NULL "
                            "ORDER BY round_id DESC, position DESC LIMIT ?3"));
        for (PhraseAnswers& phrase : phrases) {
            last.bind(1, phrase.phrase);
            if (category) {
                last.bind(2, phraseSetKey(*category));
            }
            last.bind(3, kAnswersRanked);
            while (last.executeStep()) {
                phrase.lastAnswerMilliseconds.push_back(last.getColumn(0).getInt64());
                if (!last.isColumnNull(1)) {
                    phrase.lastKanaMilliseconds.push_back(last.getColumn(1).getInt64());
                    phrase.lastConversionMilliseconds.push_back(last.getColumn(2).getInt64());
                }
                phrase.lastAnswerMisses.push_back(last.getColumn(3).getInt());
            }
            last.reset();
        }
        return phrases;
    });
}

std::vector<MisconversionCount> RoundStore::misconversionsOf(int category) {
    return reading([category](SQLite::Database* database) {
        std::vector<MisconversionCount> counts;
        // The misses' kinds came with version 3; a file not yet taken to it has none.
        if (database == nullptr || schemaVersionOf(*database) < kFirstVersionWithTimeSplits) {
            return counts;
        }
        SQLite::Statement query(
            *database,
            "SELECT round_phrases.phrase, round_misses.entered, count(*) FROM round_misses "
            "JOIN round_phrases USING (round_id, position) "
            "JOIN rounds ON rounds.id = round_misses.round_id "
            "WHERE rounds.phrase_set = ?1 AND round_misses.kind = ?2 "
            "GROUP BY round_phrases.phrase, round_misses.entered");
        query.bind(1, phraseSetKey(category));
        query.bind(2, static_cast<int>(MissKind::WrongCandidate));
        while (query.executeStep()) {
            counts.push_back({query.getColumn(0).getString(), query.getColumn(1).getString(),
                              query.getColumn(2).getInt()});
        }
        return counts;
    });
}

int RoundStore::phrasesWithAnswers(int minimumAnswers) {
    return reading([minimumAnswers](SQLite::Database* database) {
        if (database == nullptr) {
            return 0;
        }
        SQLite::Statement count(*database,
                                "SELECT count(*) FROM (SELECT phrase FROM phrase_totals GROUP BY "
                                "phrase HAVING sum(answers) >= ?1)");
        count.bind(1, minimumAnswers);
        return count.executeStep() ? count.getColumn(0).getInt() : 0;
    });
}

}  // namespace vesprill
