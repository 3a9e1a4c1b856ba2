// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/main_window_test_base.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vesprill {

// Seed 0 is set before the bank fills, so the phrases drawn come in a known order. The controller
// is attached only after that.
MainWindowTest::MainWindowTest() : controller(window, cues, window, bank) {
    bank.seed(0);
    bank.fill();
    window.attachController(&controller);
}

// As the program does: the controller goes before the window.
MainWindowTest::~MainWindowTest() {
    // Detaching in the body runs before any member is destroyed; members then go in reverse order,
    // the controller first and the window last.
    window.attachController(nullptr);
}

QLineEdit* MainWindowTest::answerBox() {
    return component<QLineEdit>("answerBox");
}

QAction* MainWindowTest::menuItem(const char* name) {
    return component<QAction>(name);
}

void MainWindowTest::choose(const char* menuItemName) {
    QAction* item = menuItem(menuItemName);
    ASSERT_NE(item, nullptr);
    item->trigger();
}

void MainWindowTest::tick(const char* timerName) {
    QTimer* timer = component<QTimer>(timerName);
    ASSERT_NE(timer, nullptr);
    // A stopped timer could not fire in the running program, so ticking one fails the test.
    ASSERT_TRUE(timer->isActive()) << timerName << " ticked while stopped";
    // Invoking timeout directly runs its connected slots at once, with no event loop and no wait
    // for the interval.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// Three ticks take the count-in from its start into play; after only two it still shows one.
void MainWindowTest::countIn() {
    for (int i = 0; i < 3; ++i) {
        tick("countInTimer");
    }
}

void MainWindowTest::commitText(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(answerBox(), &commit);
}

void MainWindowTest::releaseKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(answerBox(), &release);
}

// Only the release of Return is sent, with no key press.
void MainWindowTest::answer(const QString& text) {
    commitText(text);
    releaseKey(Qt::Key_Return);
}

}  // namespace vesprill
