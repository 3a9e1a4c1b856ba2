// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/records_on_demand.h"

#include <dlfcn.h>

#include <system_error>
#include <utility>

#include "records/records_error.h"
#include "records/records_module.h"
#include "settings/set_ini_location.h"

namespace vesprill {

RecordsOnDemand::RecordsOnDemand(std::filesystem::path module, std::filesystem::path file)
    : module_(std::move(module)), file_(std::move(file)) {}

// The module stays loaded to the end of the process: nothing of it may outlive its code.
RecordsOnDemand::~RecordsOnDemand() = default;

RoundRecords& RecordsOnDemand::store() {
    if (store_) {
        return *store_;
    }
    void* module = ::dlopen(module_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw RecordsError(module_.string() + " を読み込めません: " + ::dlerror());
    }
    const auto open = reinterpret_cast<OpenRoundRecords>(::dlsym(module, kOpenRoundRecordsSymbol));
    if (open == nullptr) {
        throw RecordsError(module_.string() + " は VESPRILL の記録のモジュールではありません");
    }
    store_.reset(open(file_.c_str()));
    return *store_;
}

bool RecordsOnDemand::fileExists() const {
    std::error_code missing;
    return store_ || std::filesystem::exists(file_, missing);
}

RoundStanding RecordsOnDemand::keep(const RoundSummary& round) {
    return store().keep(round);
}

RoundStanding RecordsOnDemand::standing(int category, const std::string& phraseList) {
    return fileExists() ? store().standing(category, phraseList) : RoundStanding{};
}

void RecordsOnDemand::forEachRound(const std::function<void(const KeptRound&)>& visit) {
    if (fileExists()) {
        store().forEachRound(visit);
    }
}

std::filesystem::path recordsModuleOfThisProgram() {
    return programFolder() / kRecordsModuleName;
}

}  // namespace vesprill
