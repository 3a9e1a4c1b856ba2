// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <memory>

#include "records/round_records.h"

namespace vesprill {

// The player's records, loaded when first asked for: the records' module (and SQLite with it)
// is loaded, and the store made, at the first call that needs the file, never at start-up.
// While there is no records file, reading needs neither.
class RecordsOnDemand final : public RoundRecords {
  public:
    RecordsOnDemand(std::filesystem::path module, std::filesystem::path file);
    ~RecordsOnDemand() override;
    RecordsOnDemand(const RecordsOnDemand&) = delete;
    RecordsOnDemand& operator=(const RecordsOnDemand&) = delete;

    // Throw std::runtime_error naming the module when it cannot be loaded.
    RoundStanding keep(const RoundSummary& round) override;
    // Loads the module and has the store open the file while the game is played.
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
    RoundRecords& store();
    bool fileExists() const;

    std::filesystem::path module_;
    std::filesystem::path file_;
    std::unique_ptr<RoundRecords> store_;
};

// The records' module beside the running program.
std::filesystem::path recordsModuleOfThisProgram();

}  // namespace vesprill
