// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "game/game_texts.h"
#include "game/phrase_category.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/banner_pictures.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// Drives whole games through the main window's widgets: menu items start a set, the count-in and
// clock timers are fired by hand, and answers are committed to the answer box and sent with an
// Enter release. GameTest adds a check of whether a named timer runs, plus two banner images: the
// one the label shows and the one loaded for a set, made comparable pixel for pixel. The base
// seeds the phrase bank the same way each time, so the phrases each set draws are known in
// advance. The last two tests let the window's real timers run and measure elapsed time.
class GameTest : public MainWindowTest {
  protected:
    bool running(const char* timer) { return component<QTimer>(timer)->isActive(); }
    QImage banner() { return component<QLabel>("banner")->pixmap().toImage(); }
    // The picture of the set, as compiled in for a screen at 100 %.
    static QImage bannerOf(int category) {
        // Passed through QPixmap as the label's picture is, so both images come out in the same
        // format for the comparison.
        return QPixmap::fromImage(loadBanner(category)).toImage();
    }
};

TEST_F(GameTest, WholeGameThroughTheWidgetsFromTheMenuToTimeOut) {
    // Text typed before any game is cleared once a set is chosen.
    commitText("前の入力");
    choose("conversationItem");
    EXPECT_EQ(labelText("phraseLine"), "3");
    EXPECT_EQ(labelText("timeLeftBox"), "60");
    EXPECT_EQ(labelText("scoreBox"), "0");
    EXPECT_EQ(banner(), bannerOf(Conversation));
    EXPECT_TRUE(answerBox()->text().isEmpty());
    EXPECT_TRUE(menuItem("endTypingItem")->isEnabled());
    EXPECT_TRUE(running("countInTimer"));
    EXPECT_FALSE(running("clockTimer"));
    // A start stops the music and restarts the count-in voice from its beginning.
    EXPECT_EQ(cues.take(), (Log{"stop music", "stop count-in voice", "rewind count-in voice",
                                "play count-in voice"}));

    // Enter during the count-in does nothing, whatever the box holds.
    tick("countInTimer");
    EXPECT_EQ(labelText("phraseLine"), "2");
    // "2" matches what is shown, yet during the count-in the box keeps it and the score stays 0.
    answer("2");
    EXPECT_EQ(answerBox()->text(), "2");
    EXPECT_EQ(labelText("scoreBox"), "0");
    tick("countInTimer");
    EXPECT_EQ(labelText("phraseLine"), "1");
    tick("countInTimer");
    // The third tick ends the count-in: the first phrase appears, the box is emptied and the clock
    // takes over.
    EXPECT_EQ(labelText("phraseLine"), "こんにちは");
    EXPECT_TRUE(answerBox()->text().isEmpty());
    EXPECT_FALSE(running("countInTimer"));
    EXPECT_TRUE(running("clockTimer"));
    // Music starts only when play begins.
    EXPECT_EQ(cues.take(), (Log{"rewind music", "play music"}));

    // A trailing blank does not match; the text stays to be corrected.
    answer("こんにちは ");
    EXPECT_EQ(answerBox()->text(), "こんにちは ");
    EXPECT_EQ(labelText("scoreBox"), "0");
    EXPECT_EQ(cues.take(), Log{});

    answerBox()->clear();
    answer("こんにちは");
    EXPECT_EQ(labelText("scoreBox"), "1");
    // The same phrase may be drawn again at once.
    EXPECT_EQ(labelText("phraseLine"), "こんにちは");
    EXPECT_TRUE(answerBox()->text().isEmpty());
    // A correct answer sends the chime cues and nothing else.
    EXPECT_EQ(cues.take(), (Log{"rewind chime", "play chime"}));

    answer("こんにちは");
    EXPECT_EQ(labelText("scoreBox"), "2");
    // Fixed by the bank's seed: ＳＴＡＮＤＡＲＤ draws aside, this set draws こんにちは twice and then this
    // phrase.
    EXPECT_EQ(labelText("phraseLine"), "勉強しなさい！");
    cues.take();

    // Fifty-nine ticks take the clock from 60 down to 1, one second each; the tick after them
    // reaches 0.
    for (int left = 59; left > 0; --left) {
        tick("clockTimer");
        ASSERT_EQ(labelText("timeLeftBox"), QString::number(left));
    }
    // Text typed before the last tick stays in the box after time-out.
    commitText("勉強");
    tick("clockTimer");
    EXPECT_EQ(labelText("timeLeftBox"), "0");
    EXPECT_EQ(labelText("phraseLine"), "終了です。");
    EXPECT_EQ(labelText("scoreBox"), "2");
    EXPECT_EQ(answerBox()->text(), "勉強");
    EXPECT_FALSE(running("clockTimer"));
    EXPECT_FALSE(menuItem("endTypingItem")->isEnabled());
    EXPECT_EQ(cues.take(), Log{}) << "the music plays on at time-out";

    // Enter after time-out does nothing.
    answerBox()->clear();
    answer("終了です。");
    EXPECT_EQ(labelText("scoreBox"), "2");

    // A new set after time-out starts afresh, with its own banner.
    choose("loveLinesItem");
    EXPECT_EQ(labelText("phraseLine"), "3");
    EXPECT_EQ(labelText("timeLeftBox"), "60");
    EXPECT_EQ(labelText("scoreBox"), "0");
    EXPECT_EQ(banner(), bannerOf(LoveLines));
    EXPECT_TRUE(menuItem("endTypingItem")->isEnabled());
}

TEST_F(GameTest, OnlyTheReleaseOfEnterAnswersAndAutoRepeatIsIgnored) {
    choose("standardWordsItem");
    countIn();
    ASSERT_EQ(labelText("phraseLine"), "テレビ");

    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        bool answers;
    } releases[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier, false, false},
        {"auto-repeated Enter", Qt::Key_Return, Qt::NoModifier, true, false},
        {"Enter", Qt::Key_Return, Qt::NoModifier, false, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, false, true},
    };
    int score = 0;
    for (const auto& release : releases) {
        SCOPED_TRACE(release.what);
        answerBox()->clear();
        // The right phrase is in the box each time, so only the release decides whether it is
        // taken.
        commitText(labelText("phraseLine"));
        releaseKey(release.key, release.modifiers, release.autoRepeat);
        // Enter, keypad Enter and Shift+Enter answer; a letter and an auto-repeated Enter do not.
        score += release.answers ? 1 : 0;
        EXPECT_EQ(labelText("scoreBox"), QString::number(score));
        // The box is emptied exactly when an answer was taken.
        EXPECT_EQ(answerBox()->text().isEmpty(), release.answers);
    }

    // The press alone answers nothing.
    answerBox()->clear();
    commitText(labelText("phraseLine"));
    // A press with no release after it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(answerBox(), &press);
    EXPECT_EQ(labelText("scoreBox"), QString::number(score));
}

TEST_F(GameTest, StartingOverAndEndingTypingDuringTheCountIn) {
    choose("standardWordsItem");
    tick("countInTimer");
    choose("conversationItem");
    // One tick in, choosing another set restarts the count at 3 with the new banner.
    EXPECT_EQ(labelText("phraseLine"), "3");
    EXPECT_EQ(banner(), bannerOf(Conversation));

    tick("countInTimer");
    cues.take();
    choose("endTypingItem");
    // Ending during the count-in stops both timers and keeps the count shown, while the music and
    // the count-in voice are stopped.
    EXPECT_EQ(labelText("phraseLine"), "2");
    EXPECT_FALSE(running("countInTimer"));
    EXPECT_FALSE(running("clockTimer"));
    EXPECT_FALSE(menuItem("endTypingItem")->isEnabled());
    EXPECT_EQ(cues.take(), (Log{"stop music", "stop count-in voice"}));
    EXPECT_EQ(banner(), bannerOf(Conversation));
}

TEST_F(GameTest, EndingTypingDuringPlayKeepsWhatIsShown) {
    choose("loveLinesItem");
    countIn();
    answer(labelText("phraseLine"));
    tick("clockTimer");
    const QString phrase = labelText("phraseLine");
    choose("endTypingItem");
    // After one answer and one second the shown phrase, 59 seconds left and a score of 1 all stay
    // as they were.
    EXPECT_EQ(labelText("phraseLine"), phrase);
    EXPECT_EQ(labelText("timeLeftBox"), "59");
    EXPECT_EQ(labelText("scoreBox"), "1");
    EXPECT_FALSE(running("clockTimer"));
    answer(phrase);
    // Answers after ending do not score.
    EXPECT_EQ(labelText("scoreBox"), "1");
}

// The box is emptied after every correct answer; what was typed before must not pile up in its
// undo history over a long session.
TEST_F(GameTest, EmptyingTheAnswerBoxLeavesNothingToUndo) {
    choose("standardWordsItem");
    EXPECT_FALSE(answerBox()->isUndoAvailable());
    countIn();
    for (int i = 0; i < 3; ++i) {
        commitText(QStringLiteral("まちがい"));
        answerBox()->selectAll();
        // Each round types a wrong word and deletes it, edits the box would normally keep for
        // undo, before the right answer.
        answerBox()->del();
        answer(labelText("phraseLine"));
        EXPECT_EQ(answerBox()->text(), QString());
        EXPECT_FALSE(answerBox()->isUndoAvailable()) << "after answer " << i + 1;
    }
    EXPECT_EQ(labelText("scoreBox"), "3");
}

TEST_F(GameTest, StartingARunningTimerKeepsItsPeriod) {
    auto* count = component<QTimer>("countInTimer");
    window.startCountInTimer();
    ASSERT_TRUE(count->isActive());
    QElapsedTimer waited;
    waited.start();
    // Busy-waits 60 ms without the event loop, so the timer cannot fire meanwhile.
    while (waited.elapsed() < 60) {
    }
    window.startCountInTimer();
    // Had the restart begun a new period, about 1000 ms would remain; with 60 ms gone, at most 950
    // allows for rounding.
    EXPECT_LE(count->remainingTime(), 950) << "the period started over";
    window.stopCountInTimer();
    EXPECT_FALSE(count->isActive());
    window.startCountInTimer();
    // After a stop, a start begins a full period, so nearly all of it remains.
    EXPECT_GE(count->remainingTime(), 990) << "a stopped timer begins a full period";
}

TEST_F(GameTest, RealTimersDriveTheCountIn) {
    choose("standardWordsItem");
    QElapsedTimer elapsed;
    elapsed.start();
    while (labelText("phraseLine") == "3" && elapsed.elapsed() < 3000) {
        // WaitForMoreEvents sleeps until an event arrives or 50 ms pass, so the loop does not
        // spin.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(labelText("phraseLine"), "2");
    // The first count step must come after about one second, with up to 100 ms of lateness
    // allowed.
    EXPECT_GE(elapsed.elapsed(), 990);
    EXPECT_LE(elapsed.elapsed(), 1100);
}

}  // namespace
}  // namespace vesprill
