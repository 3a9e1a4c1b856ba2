/*
 * Implements the shared helpers of FormTest, which drive the form the way a player would. They
 * find widgets and timers by object name, trigger menu actions, fire timers at once, and send
 * input method commits and key releases to the answer box. The constructor wires the controller to
 * the form, cues and bank, seeds the bank with 0 and fills it before attaching the controller, so
 * every test sees the same phrases in the same order. answer commits text and then releases
 * Return, the sequence the game tests show is needed to answer.
 */
#include "tests/ui/form_test_base.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace vesprill {

FormTest::FormTest() : controller(form, cues, form, bank) {
    bank.seed(0);
    bank.fill();
    form.attachController(&controller);
}

FormTest::~FormTest() = default;

QLineEdit* FormTest::answerBox() {
    return component<QLineEdit>("kotae_zone");
}

QAction* FormTest::menuItem(const char* name) {
    return component<QAction>(name);
}

void FormTest::choose(const char* menuItemName) {
    QAction* item = menuItem(menuItemName);
    ASSERT_NE(item, nullptr);
    item->trigger();
}

void FormTest::tick(const char* timerName) {
    QTimer* timer = component<QTimer>(timerName);
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive()) << timerName << " ticked while stopped";
    // Emits timeout directly instead of waiting, so the test sets the pace; a stopped timer fails
    // the test instead of being ticked.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void FormTest::countIn() {
    for (int i = 0; i < 3; ++i) {
        tick("count");
    }
}

void FormTest::commitText(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(answerBox(), &commit);
}

void FormTest::releaseKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(answerBox(), &release);
}

void FormTest::answer(const QString& text) {
    commitText(text);
    releaseKey(Qt::Key_Return);
}

}  // namespace vesprill
