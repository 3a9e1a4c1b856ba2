// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "records/records_error.h"
#include "records/round_records.h"

namespace SQLite {
class Database;
}

namespace vesprill {

// Every round the player finished, in an SQLite database of its own. The file is opened when
// first asked for, never before: a program that is only started and closed does not touch it.
//
// The store adds rounds and never changes or removes one. A file it cannot use as it is (not
// a database, damaged, made by a newer program, not writable, locked too long) is left
// exactly as it was, and so is a database of another program: the call throws RecordsError
// naming the file and the reason, and the next call tries again. A file deleted or replaced
// while the store has it open is let go, and the path opened afresh, before the next call.
class RoundStore final : public RoundRecords {
  public:
    // How long a write waits for another copy of the game to finish its own.
    static constexpr std::chrono::milliseconds kBusyTimeout{2000};

    explicit RoundStore(std::filesystem::path file,
                        std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~RoundStore() override;
    RoundStore(const RoundStore&) = delete;
    RoundStore& operator=(const RoundStore&) = delete;

    // Keeps the round and its phrases in one transaction. Makes the file's folder, and the
    // file, when they are missing.
    RoundStanding keep(const RoundSummary& round) override;
    // Opens and checks an existing file on a thread of its own; keep waits for it, and throws
    // what it found. Nothing when the file is open already or not there yet.
    void prepareToKeep() override;
    RoundStanding standing(int category) override;
    void forEachRound(const std::function<void(const KeptRound&)>& visit) override;
    std::vector<int> setsWithRounds() override;
    std::optional<int> lastPlayedSet() override;
    std::vector<KeptRound> roundsOf(int category) override;
    std::vector<PhraseAnswers> answersOf(std::optional<int> category, int minimumAnswers) override;
    int phrasesWithAnswers(int minimumAnswers) override;
    std::vector<MisconversionCount> misconversionsOf(int category) override;

    const std::filesystem::path& file() const override { return file_; }

  private:
    SQLite::Database& openForWriting();
    // A connection that has passed every check before a write; create makes a missing file.
    std::unique_ptr<SQLite::Database> openChecked(bool create) const;
    // Takes what prepareToKeep opened, or the failure it met, for the next keep to throw.
    void settlePreparation();
    // Lets go of a connection whose file is no longer the one at the path.
    void dropMovedFile();
    // The connection open for writing, or else one made for this read; nothing when there is
    // no file. Refuses a file of a newer version.
    SQLite::Database* openForReading(std::unique_ptr<SQLite::Database>& reader);
    // Runs read on what openForReading gives, turning SQLite's failures into RecordsError.
    template <typename Read>
    auto reading(Read read) -> decltype(read(std::declval<SQLite::Database*>()));
    RecordsError error(const char* doing, const std::string& reason) const;
    std::unique_ptr<SQLite::Database> openReader() const;

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    std::unique_ptr<SQLite::Database> database_;
    std::optional<RecordsError> preparationFailure_;
    // Last, so that it is waited for before the rest goes.
    std::future<std::unique_ptr<SQLite::Database>> preparation_;
};

}  // namespace vesprill
