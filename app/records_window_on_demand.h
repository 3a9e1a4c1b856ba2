// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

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
    // Handed to the window when it is made.
    void setReadingLookup(std::function<std::string(const std::string&)> readingOf) {
        readingOf_ = std::move(readingOf);
    }

  private:
    std::filesystem::path module_;
    RoundRecords& records_;
    QWidget& parent_;
    RecordsView* window_ = nullptr;
    std::function<std::string(const std::string&)> readingOf_;
};

// The records window's module beside the running program.
std::filesystem::path recordsWindowModuleOfThisProgram();

}  // namespace vesprill
