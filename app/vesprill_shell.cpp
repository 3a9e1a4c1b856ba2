// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/vesprill_shell.h"

#include <QIcon>
#include <QMetaObject>
#include <clocale>
#include <csignal>
#include <functional>
#include <utility>

#include "app/error_box.h"
#include "app/own_phrase_file.h"
#include "app/read_given_readings.h"
#include "app/records_window_on_demand.h"
#include "app/round_keeper.h"
#include "app/volume_control.h"
#include "app/weakest_words_offer.h"
#include "game/time_of_day_seed.h"
#include "readings/mecab_missing_notice.h"
#include "readings/mecab_reading_source.h"
#include "settings/records_location.h"
#include "ui/handler_guard.h"
#include "ui/window_placement.h"

namespace vesprill {

struct VesprillShell::Window {
    Window(PhraseBank& bank, CueDeck& cues, RoundRecords& records)
        : keeper(records, mainWindow,
                 [this](const std::string& message) { showErrorBox(&mainWindow, message); }),
          weakestWords(records, mainWindow),
          recordsWindow(recordsWindowModuleOfThisProgram(), records, mainWindow),
          controller(mainWindow, cues, mainWindow, bank),
          volume(
              mainWindow,
              [&cues](const VolumeLevels& levels) { cues.setLevels(levels.effects, levels.music); },
              [this] { controller.effectsLevelChosen(); }) {
        mainWindow.attachController(&controller);
        controller.setRoundSink(&keeper);
        controller.setReadingSource(&readings);
        keeper.setRoundKeptHandler([this] {
            weakestWords.update();
            recordsWindow.roundKept();
        });
        mainWindow.setStartMenuOpening([this] { weakestWords.startMenuOpening(); });
        mainWindow.setShowRecordsHandler([this] { recordsWindow.present(); });
        mainWindow.setShowVolumeHandler([this] { volume.present(); });
    }
    // The controller is destroyed first; whatever the window might still dispatch while it
    // is taken apart must find no controller rather than a dead one.
    ~Window() { mainWindow.attachController(nullptr); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    MainWindow mainWindow;
    RoundKeeper keeper;
    // Asked through the readings the controller hands the window, and only while the tick is
    // on; the window never asks once the controller is gone.
    MecabReadingSource mecab;
    MecabMissingNotice readings{mecab};
    WeakestWordsOffer weakestWords;
    RecordsWindowOnDemand recordsWindow;
    GameController controller;
    VolumeControl volume;
};

VesprillShell::VesprillShell(int& argc, char** argv) : argc_(argc), argv_(argv) {}

VesprillShell::~VesprillShell() {
    window_.reset();
    setErrorReporter(nullptr);
}

void VesprillShell::initialiseApplication() {
    // The players' messages are made on their own thread before Qt would set the locale from
    // the environment, and must speak its language all the same.
    std::setlocale(LC_ALL, "");
    // A write past a file-size limit (ulimit -f) then fails as a full disk does, and is
    // reported, rather than killing the game with the round and the window's position.
    std::signal(SIGXFSZ, SIG_IGN);
    cues_.beginOpening();
    application_ = std::make_unique<QApplication>(argc_, argv_);
    qtTexts_ = std::make_unique<QtJapaneseTexts>();
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    // Ties the window to the installed desktop entry and its icon, under Wayland too.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.vesprill.Vesprill"));
    installErrorBox([this]() -> QWidget* { return window_ ? &window_->mainWindow : nullptr; });
}

void VesprillShell::buildWindow() {
    records_.emplace(recordsModuleOfThisProgram(), recordsFileOfThisProgram());
    window_ = std::make_unique<Window>(bank_, cues_, *records_);
    window_->mainWindow.setCloseRequestHandler([this] { writePosition(); });
    // The window's icon stands for the whole program, in the task bar and its error boxes.
    QApplication::setWindowIcon(window_->mainWindow.windowIcon());
}

void VesprillShell::openCuePlayers() {
    cues_.finishOpening();
    // The commands come from the event loop's thread, so the device rests there too. The
    // application object outlives the device.
    QApplication* application = application_.get();
    cues_.restWhenQuiet([application](std::function<void()> rest) {
        QMetaObject::invokeMethod(application, std::move(rest), Qt::QueuedConnection);
    });
}

void VesprillShell::applyStoredPosition() {
    // Located here rather than at construction, so that a failure to find the executable
    // is reported like any other start-up failure.
    positionFile_.emplace(defaultPositionFilePath());
    const WindowPosition position = positionFile_->read();
    moveOntoScreens(window_->mainWindow, {position.x, position.y});
    // The other things set.ini keeps for the window.
    readingsSetting_.emplace(positionFile_->path());
    readingsShownAtStart_ = readingsSetting_->read();
    window_->mainWindow.setReadingsShown(readingsShownAtStart_);
    window_->volume.load(positionFile_->path());
}

void VesprillShell::seedGenerator() {
    bank_.seed(timeOfDaySeed(std::chrono::system_clock::now()));
}

void VesprillShell::fillPhraseBank() {
    bank_.fill();
    offerOwnWordsIfPresent(window_->mainWindow, positionFile_->path());
    window_->weakestWords.setGivenReadings(
        [this] { return readGivenReadings(bank_, ownPhraseFilePath(positionFile_->path())); });
    window_->recordsWindow.setGivenReadings(
        [this] { return readGivenReadings(bank_, ownPhraseFilePath(positionFile_->path())); });
}

void VesprillShell::runEventLoop() {
    window_->mainWindow.show();
    QApplication::exec();
}

void VesprillShell::releasePhraseBank() {
    bank_.release();
}

void VesprillShell::destroyWindow() {
    window_.reset();
    cues_.close();
}

void VesprillShell::reportFatal(const std::string& message) {
    showFatalErrorBox(message);
}

void VesprillShell::writePosition() {
    const QPoint corner = window_->mainWindow.pos();
    positionFile_->write({corner.x(), corner.y()});
    // A player who never touched the tick finds set.ini as it always was.
    const bool readingsShown = window_->mainWindow.readingsShown();
    if (readingsShown != readingsShownAtStart_) {
        readingsSetting_->write(readingsShown);
        readingsShownAtStart_ = readingsShown;
    }
    window_->volume.saveIfChanged();
}

}  // namespace vesprill
