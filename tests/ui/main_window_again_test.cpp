// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/error_box.h"
#include "app/own_phrase_file.h"
#include "game/game_texts.h"
#include "tests/app/next_message_box.h"
#include "tests/settings/scratch_folder.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/handler_guard.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// Tests the Again item and its F5 shortcut, which start a new game of the last set that actually
// began one. The fixture shows and activates the window, so F5 pressed in the answer box goes
// through Qt's shortcut handling. playTo brings a game to a given time left, and expectNewGame
// checks every visible part of a freshly started game. kStartCues lists the cues a start sends, in
// order. The player's own phrase file is written to a scratch folder, and the tests that need the
// error box install it themselves.
const Log kStartCues = {"stop music", "stop count-in voice", "rewind count-in voice",
                        "play count-in voice"};

// F5 as the player presses it, in the answer box of the shown, active window: through Qt's
// shortcut map, not by triggering the item.
class AgainTest : public MainWindowTest {
  public:
    AgainTest() {
        window.show();
        activate();
    }
    // Clears any reporter that installErrorBox set, since its lambda returns this fixture's
    // window.
    ~AgainTest() override { setErrorReporter(nullptr); }

    // A window manager gives the window back its activation when a box over it closes; the
    // offscreen platform does not.
    void activate() {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus goes to the answer box so each key click below is delivered there.
        answerBox()->setFocus();
    }
    void pressF5() { QTest::keyClick(answerBox(), Qt::Key_F5); }
    // Counts in, answers the shown phrase for a score of 1, then ticks the clock from kGameSeconds
    // down to secondsLeft; with kGameSeconds at 60, playTo(42) ticks 18 times and playTo(0)
    // reaches time-out.
    void playTo(int secondsLeft) {
        countIn();
        answer(labelText("phraseLine"));
        for (int left = kGameSeconds; left > secondsLeft; --left) {
            tick("clockTimer");
        }
    }
    // As a game freshly started shows it.
    void expectNewGame(const char* banner) {
        // take empties the cue log, so each check sees only the cues since the last take.
        EXPECT_EQ(cues.take(), kStartCues);
        EXPECT_EQ(controller.state(), GameState::CountIn);
        EXPECT_EQ(labelText("phraseLine"), "3");
        EXPECT_EQ(labelText("timeLeftBox"), "60");
        EXPECT_EQ(labelText("scoreBox"), "0");
        EXPECT_EQ(answerBox()->text(), "");
        EXPECT_EQ(component<QLabel>("banner")->accessibleName(), banner);
        EXPECT_TRUE(menuItem("endTypingItem")->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), answerBox());
    }

    using MainWindowTest::answer;
    using MainWindowTest::choose;
    using MainWindowTest::commitText;
    using MainWindowTest::countIn;
    using MainWindowTest::tick;

    // The using-declarations above make the base helpers public, so the case lambdas can call them
    // through an AgainTest reference.
    ScratchFolder folder;
};

TEST_F(AgainTest, BeforeTheFirstGameF5DoesNothing) {
    EXPECT_FALSE(menuItem("againItem")->isEnabled());
    pressF5();
    choose("againItem");
    EXPECT_EQ(cues.take(), Log{});
    EXPECT_EQ(controller.state(), GameState::Idle);
    EXPECT_EQ(labelText("phraseLine"), kPromptText);
    // No set has been chosen, so the banner label does not exist yet.
    EXPECT_EQ(window.findChild<QLabel*>("banner"), nullptr);
}

TEST_F(AgainTest, F5StartsTheLastSetAfreshInEveryState) {
    struct Case {
        const char* state;
        std::function<void(AgainTest&)> reach;
    };
    // Each case reaches one state of a ＬＯＶＥ文 game before F5, and F5 must then bring the same fresh
    // start.
    const Case cases[] = {
        {"count-in", [](AgainTest& t) { t.tick("countInTimer"); }},
        {"playing", [](AgainTest& t) { t.playTo(42); }},
        {"playing, with text in the box",
         [](AgainTest& t) {
             t.playTo(42);
             t.commitText("途中");
         }},
        {"after time-out", [](AgainTest& t) { t.playTo(0); }},
        {"after タイピングの終了",
         [](AgainTest& t) {
             t.playTo(30);
             t.choose("endTypingItem");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        choose("loveLinesItem");
        EXPECT_TRUE(menuItem("againItem")->isEnabled());
        c.reach(*this);
        // Drops the cues from reaching the state, so expectNewGame sees only those of the restart.
        cues.take();
        pressF5();
        expectNewGame("ＬＯＶＥ文");
        // Exactly a game: it counts in and plays.
        countIn();
        EXPECT_EQ(controller.state(), GameState::Playing);
        // A score of exactly 1 after one answer shows that the score was reset to 0.
        answer(labelText("phraseLine"));
        EXPECT_EQ(labelText("scoreBox"), "1");
    }
}

TEST_F(AgainTest, F5FollowsTheSetChosenLastAndTheItemDoesTheSame) {
    choose("standardWordsItem");
    // Of two sets chosen, only the second is repeated.
    choose("conversationItem");
    cues.take();
    pressF5();
    expectNewGame("会話文");
    choose("againItem");
    expectNewGame("会話文");
}

TEST_F(AgainTest, F5ReadsThePlayersFileAfreshAsChoosingItDoes) {
    putFile(folder / "phrases.txt", "犬\n");
    offerOwnWordsIfPresent(window, folder / "set.ini");
    choose("ownWordsItem");
    countIn();
    EXPECT_EQ(labelText("phraseLine"), "犬");

    // Rewritten between games, so 猫 appearing below shows that F5 reads the file again.
    putFile(folder / "phrases.txt", "猫\n");
    cues.take();
    pressF5();
    expectNewGame("自分の単語");
    countIn();
    EXPECT_EQ(labelText("phraseLine"), "猫");

    // A file spoilt meanwhile: the box says why and the game goes on, as with the item.
    installErrorBox([this] { return &window; });
    // A file holding only a comment line has no words, as the box's message says.
    putFile(folder / "phrases.txt", "# 空\n");
    cues.take();
    ShownBox shown;
    // Armed before the call that shows the box; shown receives the box's text.
    dismissNextMessageBox(shown);
    pressF5();
    EXPECT_EQ(shown.text, "phrases.txt に単語がありません。");
    EXPECT_EQ(cues.take(), Log{});
    // The failed restart leaves the running game as it was: no cues, still Playing, still showing
    // 猫.
    EXPECT_EQ(controller.state(), GameState::Playing);
    EXPECT_EQ(labelText("phraseLine"), "猫");
}

// A choice that started no game is not one to repeat.
TEST_F(AgainTest, AnOwnSetThatCouldNotBeReadIsNotRepeated) {
    installErrorBox([this] { return &window; });
    putFile(folder / "phrases.txt", "犬\n");
    offerOwnWordsIfPresent(window, folder / "set.ini");
    // Emptied after the item is offered, so choosing the item fails.
    putFile(folder / "phrases.txt", "");
    ShownBox shown;
    dismissNextMessageBox(shown);
    choose("ownWordsItem");
    EXPECT_EQ(shown.text, "phrases.txt に単語がありません。");
    // The failed choice leaves Again disabled.
    EXPECT_FALSE(menuItem("againItem")->isEnabled());

    // Standard words starts a game, and the own set failing again afterwards leaves standard words
    // as the set F5 repeats.
    choose("standardWordsItem");
    dismissNextMessageBox(shown);
    choose("ownWordsItem");
    EXPECT_EQ(shown.text, "phrases.txt に単語がありません。");
    // Activation is restored before F5 so the shortcut reaches the window.
    activate();
    cues.take();
    pressF5();
    expectNewGame("標準単語");
}

}  // namespace
}  // namespace vesprill
