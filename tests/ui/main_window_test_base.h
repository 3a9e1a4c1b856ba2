// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QString>

#include "game/game_controller.h"
#include "game/phrase_bank.h"
#include "tests/game/recording_cues.h"
#include "ui/main_window.h"

class QAction;
class QLineEdit;
class QTimer;

namespace vesprill {

// The real window with a real controller behind it, as the program wires them, and a phrase
// bank seeded at 0 so that the phrases drawn are known: draws 0, 0, 8, 2, 2, 6, 3, 1, ...
class MainWindowTest : public ::testing::Test {
  protected:
    MainWindowTest();
    ~MainWindowTest() override;

    template <typename T>
    T* component(const char* name) {
        const QString wanted = QString::fromLatin1(name);
        T* found = window.objectName() == wanted ? qobject_cast<T*>(&window)
                                                 : window.findChild<T*>(wanted);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString labelText(const char* name) { return component<QLabel>(name)->text(); }
    QLineEdit* answerBox();
    QAction* menuItem(const char* name);

    // Chooses the item as the player would: a disabled item ignores it.
    void choose(const char* menuItemName);
    // One tick of a running timer; fails the test if the timer is stopped.
    void tick(const char* timerName);
    void countIn();
    // Text as an input method delivers it: one commit, with no key presses of its own.
    void commitText(const QString& text);
    void releaseKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool autoRepeat = false);
    // Commit, then the release of Enter.
    void answer(const QString& text);

    MainWindow window;
    RecordingCues cues;
    PhraseBank bank;
    GameController controller;
};

}  // namespace vesprill
