// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/caret_rest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimer>
#include <functional>

namespace vesprill {
namespace {

using namespace std::chrono_literals;

// Exercises CaretRest, which stops a line edit's caret from blinking after a given idle time by
// setting the application's cursor flash time to 0. The blink comes back at the next key press or
// when the CaretRest is destroyed. The fixture saves the desktop's flash time, forces 1000 ms so
// every check has a known blinking value, and restores the saved value after each test. waitFor
// spins the event loop so the rest's timer can fire, and press sends a key press carrying the text
// "a" straight to the field. A desktop already set not to blink must stay at 0.
int flashTime() {
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// Runs the event loop until done() holds or two seconds have passed.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Events are processed in slices of at most 10 ms, so a done() that turns true is seen soon
    // after; the final call reports the state at the two-second limit.
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

class CaretRestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        desktopFlashTime_ = flashTime();
        // A known non-zero value, so a resting caret (0) can be told apart from a blinking one.
        QGuiApplication::styleHints()->setCursorFlashTime(1000);
        // The field is shown and focused so the key events sent to it act as on a live widget.
        field.show();
        field.setFocus();
    }
    void TearDown() override {
        QGuiApplication::styleHints()->setCursorFlashTime(desktopFlashTime_);
    }

    void press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&field, &event);
    }

    QLineEdit field;

  private:
    int desktopFlashTime_ = 0;
};

TEST_F(CaretRestTest, TheCaretStopsBlinkingWhenLeftAloneAndBlinksAgainAtTheNextKey) {
    CaretRest rest(&field, 50ms);
    EXPECT_EQ(flashTime(), 1000);
    ASSERT_TRUE(waitFor([&] { return rest.resting(); })) << "the caret went on blinking";
    EXPECT_EQ(flashTime(), 0) << "a flash time of 0 holds the caret lit";

    press(Qt::Key_A);
    EXPECT_FALSE(rest.resting());
    EXPECT_EQ(flashTime(), 1000) << "the desktop's blink did not come back";
    EXPECT_EQ(field.text(), QStringLiteral("a")) << "the key was kept from the field";
    // Once the field has been idle for 50 ms again, the caret rests again.
    EXPECT_TRUE(waitFor([&] { return rest.resting(); }));
}

TEST_F(CaretRestTest, ItsEndGivesTheBlinkBack) {
    {
        CaretRest rest(&field, 20ms);
        ASSERT_TRUE(waitFor([&] { return rest.resting(); }));
    }
    EXPECT_EQ(flashTime(), 1000) << "a caret rest that ends leaves the caret resting";
}

TEST_F(CaretRestTest, ADesktopThatDoesNotBlinkIsLeftAsItIs) {
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    CaretRest rest(&field, 20ms);
    QElapsedTimer clock;
    clock.start();
    // Waits 100 ms, five times the idle time, so any rest would have started before the key.
    waitFor([&] { return clock.elapsed() > 100; });
    press(Qt::Key_A);
    EXPECT_FALSE(rest.resting());
    EXPECT_EQ(flashTime(), 0);
}

}  // namespace
}  // namespace vesprill
