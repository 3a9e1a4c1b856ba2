// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "game/given_readings.h"

class QWidget;

namespace vesprill {

class RecordsView;
class RoundRecords;

// The records window, made from its module the first time it is asked for.
class RecordsWindowOnDemand {
  public:
    // The window, once made, belongs to parent.
    RecordsWindowOnDemand(std::filesystem::path module, RoundRecords& records, QWidget& parent);

    // 記録を見る: shows the window, or raises it. Throws when the module cannot be loaded.
    void present();
    // After a round is kept; nothing while the window was never made.
    void roundKept();
    // Where the readings given for the phrases come from, read again each time the window
    // reads the records, for ranking 苦手な単語; without it they are ranked by their
    // characters.
    void setGivenReadings(std::function<GivenReadings()> read) {
        readGivenReadings_ = std::move(read);
    }

  private:
    std::filesystem::path module_;
    RoundRecords& records_;
    QWidget& parent_;
    RecordsView* window_ = nullptr;
    void readGivenReadings();

    std::function<GivenReadings()> readGivenReadings_;
    GivenReadings given_;
};

// The records window's module beside the running program.
std::filesystem::path recordsWindowModuleOfThisProgram();

}  // namespace vesprill
