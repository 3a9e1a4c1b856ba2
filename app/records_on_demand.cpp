// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/records_on_demand.h"

#include <exception>
#include <system_error>
#include <utility>

#include "app/module_entry.h"
#include "records/records_module.h"
#include "settings/set_ini_location.h"

namespace vesprill {

// Only the two paths are kept here; nothing is loaded and no file is touched until a call needs
// the store.
RecordsOnDemand::RecordsOnDemand(std::filesystem::path module, std::filesystem::path file)
    : module_(std::move(module)), file_(std::move(file)) {}

RecordsOnDemand::~RecordsOnDemand() = default;

// On the first call, looks up the open function in the module, then has it open the file; store_
// owns what it returns, and later calls reuse it. If the lookup throws, store_ stays empty and the
// next call tries again.
RoundRecords& RecordsOnDemand::store() {
    if (!store_) {
        const auto open =
            reinterpret_cast<OpenRoundRecords>(moduleEntry(module_, kOpenRoundRecordsSymbol));
        store_.reset(open(file_.c_str()));
    }
    return *store_;
}

bool RecordsOnDemand::fileExists() const {
    if (store_) {
        return true;
    }
    // Only a file that is not there holds no rounds; any other failure to look (a folder that
    // cannot be searched) is the store's to tell.
    std::error_code failure;
    const bool exists = std::filesystem::exists(file_, failure);
    // For a file that is simply absent, exists is false and failure is clear, so the result is
    // false.
    return exists || failure;
}

// Always goes through store(), so the first kept round loads the module even when no file existed
// yet; any error reaches the caller.
RoundStanding RecordsOnDemand::keep(const RoundSummary& round) {
    return store().keep(round);
}

void RecordsOnDemand::prepareToKeep() {
    // A failure here leaves store_ empty, so keep at the round's end loads again and throws for
    // itself.
    try {
        store().prepareToKeep();
    } catch (const std::exception&) {
        // A game is starting, when no box may come; the round's end tries again and tells.
    }
}

// While no file exists and no store was made, each reader returns an empty answer (a default
// standing, no rounds, zero phrases) without loading the module.
RoundStanding RecordsOnDemand::standing(int category) {
    return fileExists() ? store().standing(category) : RoundStanding{};
}

void RecordsOnDemand::forEachRound(const std::function<void(const KeptRound&)>& visit) {
    if (fileExists()) {
        store().forEachRound(visit);
    }
}

std::vector<int> RecordsOnDemand::setsWithRounds() {
    return fileExists() ? store().setsWithRounds() : std::vector<int>{};
}

std::optional<int> RecordsOnDemand::lastPlayedSet() {
    return fileExists() ? store().lastPlayedSet() : std::nullopt;
}

std::vector<KeptRound> RecordsOnDemand::roundsOf(int category) {
    return fileExists() ? store().roundsOf(category) : std::vector<KeptRound>{};
}

std::vector<PhraseAnswers> RecordsOnDemand::answersOf(std::optional<int> category,
                                                      int minimumAnswers) {
    return fileExists() ? store().answersOf(category, minimumAnswers)
                        : std::vector<PhraseAnswers>{};
}

int RecordsOnDemand::phrasesWithAnswers(int minimumAnswers) {
    return fileExists() ? store().phrasesWithAnswers(minimumAnswers) : 0;
}

std::vector<MisconversionCount> RecordsOnDemand::misconversionsOf(int category) {
    return fileExists() ? store().misconversionsOf(category) : std::vector<MisconversionCount>{};
}

std::filesystem::path recordsModuleOfThisProgram() {
    return programFolder() / kRecordsModuleName;
}

}  // namespace vesprill
