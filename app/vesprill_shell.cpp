#include "app/vesprill_shell.h"

#include <QIcon>
#include <clocale>

#include "app/error_box.h"
#include "game/time_of_day_seed.h"
#include "ui/handler_guard.h"

namespace vesprill {

struct VesprillShell::Window {
    Window(PhraseBank& bank, CueSet& cues)
        : deck(cues.countInVoice, cues.chime, cues.music), controller(form, deck, form, bank) {
        form.attachController(&controller);
    }

    TForm1 form;
    CueDeck deck;
    GameController controller;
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
    cues_.beginOpening();
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // The name, not a display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    installErrorBox([this]() -> QWidget* { return window_ ? &window_->form : nullptr; });
}

void VesprillShell::buildWindow() {
    window_ = std::make_unique<Window>(bank_, cues_);
    window_->form.setCloseQueryHandler([this] { writePosition(); });
    // The window's icon stands for the whole program, in the task bar and its error boxes.
    QApplication::setWindowIcon(window_->form.windowIcon());
}

void VesprillShell::openCuePlayers() {
    cues_.finishOpening();
}

void VesprillShell::applyStoredPosition() {
    // Located here rather than at construction, so that a failure to find the executable
    // is reported like any other start-up failure.
    positionFile_.emplace(defaultPositionFilePath());
    const WindowPosition position = positionFile_->read();
    window_->form.move(position.x, position.y);
}

void VesprillShell::seedGenerator() {
    bank_.seed(timeOfDaySeed(std::chrono::system_clock::now()));
}

void VesprillShell::fillPhraseBank() {
    bank_.fill();
}

void VesprillShell::runEventLoop() {
    window_->form.show();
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
    const QPoint corner = window_->form.pos();
    positionFile_->write({corner.x(), corner.y()});
}

}  // namespace vesprill
