#include "ui/t_form1.h"

#include <QCloseEvent>

#include "game/game_controller.h"
#include "ui/handler_guard.h"

namespace vesprill {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("VESPRILL Ver1.0"));
    resize(400, 305);
}

void TForm1::setPhraseLine(const std::string&) {}
void TForm1::setTimeLeft(const std::string&) {}
void TForm1::setScore(const std::string&) {}
std::string TForm1::answerText() const { return {}; }
void TForm1::clearAnswer() {}
void TForm1::showBanner(int) {}
void TForm1::setEndTypingEnabled(bool) {}
void TForm1::startCountTimer() {}
void TForm1::stopCountTimer() {}
void TForm1::startClock() {}
void TForm1::stopClock() {}
bool TForm1::voiceOn() const { return true; }
bool TForm1::musicOn() const { return true; }

void TForm1::closeEvent(QCloseEvent* event) {
    runHandler([this] { FormCloseQuery(); });
    // The close goes ahead even when the close-request handler failed: a window that cannot be
    // closed while its position cannot be saved would trap the player.
    event->accept();
}

void TForm1::FormCloseQuery() {
    if (closeQuery_) {
        closeQuery_();
    }
}

}  // namespace vesprill
