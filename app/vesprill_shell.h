// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>
#include <optional>

#include "app/cue_deck.h"
#include "app/program_shell.h"
#include "app/qt_japanese_texts.h"
#include "app/records_on_demand.h"
#include "game/game_controller.h"
#include "game/phrase_bank.h"
#include "settings/position_file.h"
#include "settings/readings_setting.h"
#include "ui/main_window.h"

namespace vesprill {

// The real program: Qt's application object and window, the mixer's players, set.ini.
class VesprillShell : public ProgramShell {
  public:
    VesprillShell(int& argc, char** argv);
    ~VesprillShell() override;

    void initialiseApplication() override;
    void buildWindow() override;
    void openCuePlayers() override;
    void applyStoredPosition() override;
    void seedGenerator() override;
    void fillPhraseBank() override;
    void runEventLoop() override;
    void releasePhraseBank() override;
    void destroyWindow() override;
    void reportFatal(const std::string& message) override;

  private:
    void writePosition();

    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QtJapaneseTexts> qtTexts_;
    PhraseBank bank_;
    std::optional<PositionFile> positionFile_;
    std::optional<ReadingsSetting> readingsSetting_;
    // The tick as set.ini gave it: the file is written only when the player changed it.
    bool readingsShownAtStart_ = false;
    // Only named here; the file is first opened when a round ends.
    std::optional<RecordsOnDemand> records_;
    // Begun before the application object, so that the sound opens while Qt starts.
    CueDeck cues_;
    // The window's components in spirit; they live and die with it.
    struct Window;
    std::unique_ptr<Window> window_;
};

}  // namespace vesprill
