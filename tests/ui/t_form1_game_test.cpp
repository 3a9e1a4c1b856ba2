/*
 * Plays games on the form through its menu, its two timers and key events on the answer box, then
 * checks the labels, menu item N7, the timers and the logged sound cues after each step. Most
 * tests move time with tick() on a named timer. The last two wait on real timers, so they depend
 * on wall-clock time. GameTest adds readers for a timer's running state and for label pixmaps, so
 * the banner can be compared pixel for pixel with a holder image.
 */
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "game/game_texts.h"
#include "tests/ui/form_test_base.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

class GameTest : public FormTest {
  protected:
    // Tells the count-in phase (timer "count") from play (timer "game") by which timer is active.
    bool running(const char* timer) { return component<QTimer>(timer)->isActive(); }
    QImage banner() { return component<QLabel>("Image")->pixmap().toImage(); }
    QImage holder(const char* name) { return component<QLabel>(name)->pixmap().toImage(); }
};

// Walks one full game: the count-in from 3 to the first phrase, a rejected answer, two accepted
// ones, the ticks down to 0 and time-out. It then starts a new game from another item, which
// resets every counter.
TEST_F(GameTest, WholeGameThroughTheWidgetsFromTheMenuToTimeOut) {
    commitText("前の入力");
    choose("N3");
    EXPECT_EQ(labelText("mondai_zone"), "3");
    EXPECT_EQ(labelText("nokori"), "60");
    EXPECT_EQ(labelText("clear"), "0");
    // Starting from N3 shows the Image2 holder's picture in the banner; starting from N4 below
    // shows Image3.
    EXPECT_EQ(banner(), holder("Image2"));
    EXPECT_TRUE(answerBox()->text().isEmpty());
    EXPECT_TRUE(menuItem("N7")->isEnabled());
    EXPECT_TRUE(running("count"));
    EXPECT_FALSE(running("game"));
    // Starting a game stops the music and restarts the count-in voice from its beginning, in this
    // order.
    EXPECT_EQ(cues.take(),
              (Log{"stop bgm", "stop count_321go", "rewind count_321go", "play count_321go"}));

    // Enter during the count-in does nothing, whatever the box holds.
    tick("count");
    EXPECT_EQ(labelText("mondai_zone"), "2");
    answer("2");
    EXPECT_EQ(answerBox()->text(), "2");
    EXPECT_EQ(labelText("clear"), "0");
    tick("count");
    EXPECT_EQ(labelText("mondai_zone"), "1");
    tick("count");
    // The third count tick replaces "1" with the first phrase and empties the box. It also hands
    // over from the count timer to the game timer and rewinds and starts the music.
    EXPECT_EQ(labelText("mondai_zone"), "こんにちは");
    EXPECT_TRUE(answerBox()->text().isEmpty());
    EXPECT_FALSE(running("count"));
    EXPECT_TRUE(running("game"));
    EXPECT_EQ(cues.take(), (Log{"rewind bgm", "play bgm"}));

    // A trailing blank does not match; the text stays to be corrected.
    answer("こんにちは ");
    EXPECT_EQ(answerBox()->text(), "こんにちは ");
    EXPECT_EQ(labelText("clear"), "0");
    // A wrong answer plays no cue.
    EXPECT_EQ(cues.take(), Log{});

    answerBox()->clear();
    answer("こんにちは");
    EXPECT_EQ(labelText("clear"), "1");
    // The same phrase may be drawn again at once.
    EXPECT_EQ(labelText("mondai_zone"), "こんにちは");
    EXPECT_TRUE(answerBox()->text().isEmpty());
    // Each correct answer rewinds and plays the next_word cue.
    EXPECT_EQ(cues.take(), (Log{"rewind next_word", "play next_word"}));

    answer("こんにちは");
    EXPECT_EQ(labelText("clear"), "2");
    EXPECT_EQ(labelText("mondai_zone"), "勉強しなさい！");
    // Drops the cue of the second answer, so the time-out check sees only what the ticks log.
    cues.take();

    // Each game tick lowers nokori by one: these 59 ticks take it from 60 to 1, and the 60th tick
    // below ends the game.
    for (int left = 59; left > 0; --left) {
        tick("game");
        ASSERT_EQ(labelText("nokori"), QString::number(left));
    }
    // Text left in the box at time-out must stay there, as checked below.
    commitText("勉強");
    tick("game");
    EXPECT_EQ(labelText("nokori"), "0");
    EXPECT_EQ(labelText("mondai_zone"), "終了です。");
    EXPECT_EQ(labelText("clear"), "2");
    EXPECT_EQ(answerBox()->text(), "勉強");
    EXPECT_FALSE(running("game"));
    EXPECT_FALSE(menuItem("N7")->isEnabled());
    EXPECT_EQ(cues.take(), Log{}) << "the music plays on at time-out";

    // Enter after time-out does nothing.
    answerBox()->clear();
    answer("終了です。");
    EXPECT_EQ(labelText("clear"), "2");

    // A new game can start after time-out; the counters go back to 3, 60 and 0.
    choose("N4");
    EXPECT_EQ(labelText("mondai_zone"), "3");
    EXPECT_EQ(labelText("nokori"), "60");
    EXPECT_EQ(labelText("clear"), "0");
    EXPECT_EQ(banner(), holder("Image3"));
    EXPECT_TRUE(menuItem("N7")->isEnabled());
}

// Only a key release answers. It must be Return or keypad Enter, with any modifier listed here,
// and never auto-repeated.
TEST_F(GameTest, OnlyTheReleaseOfEnterAnswersAndAutoRepeatIsIgnored) {
    choose("N2");
    countIn();
    ASSERT_EQ(labelText("mondai_zone"), "テレビ");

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
    // Running total of scoring releases, compared with the clear label after each one.
    int score = 0;
    for (const auto& release : releases) {
        SCOPED_TRACE(release.what);
        answerBox()->clear();
        // The box is refilled with the current phrase each time. A scoring release empties it and
        // moves on, while an ignored one leaves the text in place.
        commitText(labelText("mondai_zone"));
        releaseKey(release.key, release.modifiers, release.autoRepeat);
        score += release.answers ? 1 : 0;
        EXPECT_EQ(labelText("clear"), QString::number(score));
        EXPECT_EQ(answerBox()->text().isEmpty(), release.answers);
    }

    // The press alone answers nothing.
    answerBox()->clear();
    commitText(labelText("mondai_zone"));
    // A bare press, with the right text already in the box, must leave the score unchanged.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(answerBox(), &press);
    EXPECT_EQ(labelText("clear"), QString::number(score));
}

// Choosing another game during the count-in restarts it at 3 with the new banner. Ending typing
// during the count-in freezes the count at 2, stops both timers and both sounds, and keeps the
// banner.
TEST_F(GameTest, StartingOverAndEndingTypingDuringTheCountIn) {
    choose("N2");
    tick("count");
    choose("N3");
    EXPECT_EQ(labelText("mondai_zone"), "3");
    EXPECT_EQ(banner(), holder("Image2"));

    tick("count");
    cues.take();
    choose("N7");
    EXPECT_EQ(labelText("mondai_zone"), "2");
    EXPECT_FALSE(running("count"));
    EXPECT_FALSE(running("game"));
    EXPECT_FALSE(menuItem("N7")->isEnabled());
    EXPECT_EQ(cues.take(), (Log{"stop bgm", "stop count_321go"}));
    EXPECT_EQ(banner(), holder("Image2"));
}

// Ending typing during play stops the game timer but leaves the phrase, the time left and the
// score on show. Answers after that no longer score.
TEST_F(GameTest, EndingTypingDuringPlayKeepsWhatIsShown) {
    choose("N4");
    countIn();
    answer(labelText("mondai_zone"));
    tick("game");
    const QString phrase = labelText("mondai_zone");
    choose("N7");
    EXPECT_EQ(labelText("mondai_zone"), phrase);
    EXPECT_EQ(labelText("nokori"), "59");
    EXPECT_EQ(labelText("clear"), "1");
    EXPECT_FALSE(running("game"));
    answer(phrase);
    EXPECT_EQ(labelText("clear"), "1");
}

// The box is emptied after every correct answer; what was typed before must not pile up in its
// undo history over a long session.
TEST_F(GameTest, EmptyingTheAnswerBoxLeavesNothingToUndo) {
    choose("N2");
    // No undo history exists before any typing.
    EXPECT_FALSE(answerBox()->isUndoAvailable());
    countIn();
    for (int i = 0; i < 3; ++i) {
        commitText(QStringLiteral("まちがい"));
        // Deleting through a selection leaves an undo step. The check below therefore shows that
        // answering clears the undo history and not only the text.
        answerBox()->selectAll();
        answerBox()->del();
        answer(labelText("mondai_zone"));
        EXPECT_EQ(answerBox()->text(), QString());
        EXPECT_FALSE(answerBox()->isUndoAvailable()) << "after answer " << i + 1;
    }
    EXPECT_EQ(labelText("clear"), "3");
}

// Starting an active timer again must keep its period: after about 60 ms of waiting, at most 950
// of 1000 ms may remain. After a stop, a start gives nearly a full period (990 ms or more).
TEST_F(GameTest, StartingARunningTimerKeepsItsPeriod) {
    auto* count = component<QTimer>("count");
    form.startCountTimer();
    ASSERT_TRUE(count->isActive());
    QElapsedTimer waited;
    waited.start();
    // Busy wait without handling events, so the timer cannot fire meanwhile.
    while (waited.elapsed() < 60) {
    }
    form.startCountTimer();
    EXPECT_LE(count->remainingTime(), 950) << "the period started over";
    form.stopCountTimer();
    EXPECT_FALSE(count->isActive());
    form.startCountTimer();
    EXPECT_GE(count->remainingTime(), 990) << "a stopped timer begins a full period";
}

// Without tick(), the real 1000 ms count timer must turn 3 into 2 between 990 and 1100 ms after
// the start. The 3 s limit makes a stalled timer fail instead of hang.
TEST_F(GameTest, RealTimersDriveTheCountIn) {
    choose("N2");
    QElapsedTimer elapsed;
    elapsed.start();
    while (labelText("mondai_zone") == "3" && elapsed.elapsed() < 3000) {
        // Blocks for up to 50 ms waiting for events, so the timer's own event gets delivered.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_EQ(labelText("mondai_zone"), "2");
    EXPECT_GE(elapsed.elapsed(), 990);
    EXPECT_LE(elapsed.elapsed(), 1100);
}

}  // namespace
}  // namespace vesprill
