// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/records_window_on_demand.h"

#include <QApplication>
#include <utility>

#include "app/error_box.h"
#include "app/module_entry.h"
#include "settings/position_file.h"
#include "settings/set_ini_location.h"
#include "ui/records_view.h"

namespace vesprill {

// Only references are kept, so records and parent must outlive this object.
RecordsWindowOnDemand::RecordsWindowOnDemand(std::filesystem::path module, RoundRecords& records,
                                             QWidget& parent)
    : module_(std::move(module)), records_(records), parent_(parent) {}

void RecordsWindowOnDemand::present() {
    if (window_ == nullptr) {
        const auto make =
            reinterpret_cast<MakeRecordsWindow>(moduleEntry(module_, kMakeRecordsWindowSymbol));
        // set.ini was found at start-up, before the game's window was placed.
        const std::string settings = defaultPositionFilePath().string();
        // Errors the window reports appear over whichever window is active when they happen, not
        // over the parent fixed here.
        window_ = make(records_, settings.c_str(), &parent_, [](const std::string& message) {
            showErrorBox(QApplication::activeWindow(), message);
        });
        // The lookup reads given_ through this at each call, so it sees what readGivenReadings
        // last stored.
        window_->setReadingLookup(
            [this](const std::string& phrase) { return given_.readingOf(phrase); });
    }
    // Readings are read again on every present, not only on the first, so the window ranks with
    // current readings.
    readGivenReadings();
    window_->present();
}

void RecordsWindowOnDemand::roundKept() {
    if (window_ != nullptr) {
        readGivenReadings();
        window_->roundKept();
    }
}

// With no reader set, given_ keeps its default value.
void RecordsWindowOnDemand::readGivenReadings() {
    if (readGivenReadings_) {
        given_ = readGivenReadings_();
    }
}

std::filesystem::path recordsWindowModuleOfThisProgram() {
    return programFolder() / kRecordsWindowModuleName;
}

}  // namespace vesprill
