/*
 * Checks the form's menu bar against kMenuTree and what its items do: N7 chosen while disabled,
 * the two sound switches and their cues, and closing through N8 or the close button. Cues are
 * compared as logged strings read with cues.take(). CloseTest clears the error reporter in
 * TearDown because one test installs a reporter that captures a local vector, which no longer
 * exists once that test ends.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "tests/ui/form_test_base.h"
#include "ui/handler_guard.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// Expected item: object name, exact caption, whether it is checkable, and whether it starts
// enabled.
struct Item {
    const char* name;
    QString caption;
    bool checkable;
    bool enabled;
};

struct Menu {
    const char* name;
    QString caption;
    std::vector<Item> items;
};

// Expected menu bar in order: top-level menus, each with its items.
const std::vector<Menu> kMenuTree = {
    {"N1",
     "開始",
     {{"N2", "標準単語", false, true},
      {"N3", "会話文", false, true},
      {"N4", "ＬＯＶＥ文", false, true}}},
    {"N5", "設定", {{"N6", "音声を鳴らす", true, true}, {"N9", "ＢＧＭを鳴らす", true, true}}},
    {"Exit1",
     "終了",
     {{"N7", "タイピングの終了", false, false}, {"N8", "このソフトの終了", false, true}}},
};

class MenuTest : public FormTest {};

TEST_F(MenuTest, TreeHasItsCaptionsExactlyAndItsInitialStates) {
    auto* bar = component<QMenuBar>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form.menuBar(), bar);
    const QList<QAction*> menus = bar->actions();
    // Counts must match exactly, so an added or dropped menu fails before any caption is compared.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMenuTree.size()));
    for (std::size_t m = 0; m < kMenuTree.size(); ++m) {
        const Menu& expected = kMenuTree[m];
        SCOPED_TRACE(expected.name);
        QMenu* menu = menus[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), expected.name);
        // Exact text: no access-key ampersand, full-width letters where written so.
        EXPECT_EQ(menus[m]->text(), expected.caption);
        EXPECT_TRUE(menus[m]->isEnabled());

        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const Item& item = expected.items[i];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(items[i]->objectName(), item.name);
            EXPECT_EQ(items[i]->text(), item.caption);
            EXPECT_EQ(items[i]->isCheckable(), item.checkable);
            // Checked state is expected to equal checkability, so both switches start on and no
            // other item is checked.
            EXPECT_EQ(items[i]->isChecked(), item.checkable);
            EXPECT_EQ(items[i]->isEnabled(), item.enabled);
        }
    }
    EXPECT_TRUE(form.voiceOn());
    EXPECT_TRUE(form.musicOn());
}

TEST_F(MenuTest, EndTypingIgnoresBeingChosenWhileDisabled) {
    // ASSERT inside the lambda leaves only the lambda. The lambda first confirms the item really
    // is disabled, then that choosing it logs no cue.
    const auto chooseWhileDisabled = [this] {
        ASSERT_FALSE(menuItem("N7")->isEnabled());
        cues.take();
        choose("N7");
        EXPECT_EQ(cues.take(), Log{});
    };
    chooseWhileDisabled();  // before the first game

    choose("N2");
    EXPECT_TRUE(menuItem("N7")->isEnabled());
    choose("N7");
    EXPECT_FALSE(menuItem("N7")->isEnabled());
    chooseWhileDisabled();  // after it has been used once

    choose("N2");
    countIn();
    // 60 game ticks run the game to time-out, after which N7 must be disabled again.
    for (int second = 0; second < 60; ++second) {
        tick("game");
    }
    chooseWhileDisabled();  // after time-out
    EXPECT_EQ(controller.state(), GameState::Stopped);
}

// Switching the voice off stops both voice cues at once and keeps the caption. While it is off, a
// correct answer scores without a cue. Switching it back on plays nothing until the next answer.
TEST_F(MenuTest, VoiceSwitchFlipsFirstAndSilencesTheVoiceCuesAtOnce) {
    choose("N3");
    cues.take();
    choose("N6");
    EXPECT_FALSE(form.voiceOn());
    EXPECT_EQ(cues.take(), (Log{"stop count_321go", "stop next_word"}));
    EXPECT_EQ(menuItem("N6")->text(), QStringLiteral("音声を鳴らす"));

    countIn();
    cues.take();
    answer(labelText("mondai_zone"));
    EXPECT_EQ(labelText("clear"), "1");
    EXPECT_EQ(cues.take(), Log{}) << "a chime with the voice switched off";

    choose("N6");
    EXPECT_TRUE(form.voiceOn());
    EXPECT_EQ(cues.take(), Log{});
    answer(labelText("mondai_zone"));
    EXPECT_EQ(cues.take(), (Log{"rewind next_word", "play next_word"}));
}

// Switching the music off stops it at once and adds to the caption that it returns at the next
// start. Switching it on again starts nothing. A game counted in with the music off plays none.
TEST_F(MenuTest, MusicSwitchStopsTheMusicAndSaysWhenItWillBeBack) {
    choose("N2");
    countIn();
    cues.take();

    choose("N9");
    EXPECT_FALSE(form.musicOn());
    EXPECT_EQ(cues.take(), Log{"stop bgm"});
    EXPECT_EQ(menuItem("N9")->text(), QStringLiteral("ＢＧＭを鳴らす（次回開始時有効）"));

    choose("N9");
    EXPECT_TRUE(form.musicOn());
    EXPECT_EQ(cues.take(), Log{}) << "ticking the switch again must not start the music";
    EXPECT_EQ(menuItem("N9")->text(), QStringLiteral("ＢＧＭを鳴らす"));

    // With the music switched off when the count-in ends, the game runs silent.
    choose("N9");
    choose("N2");
    cues.take();
    countIn();
    EXPECT_EQ(cues.take(), Log{});
}

class CloseTest : public FormTest {
  protected:
    void TearDown() override { setErrorReporter(nullptr); }
};

TEST_F(CloseTest, QuitAndTheCloseButtonBothRunTheCloseRequestAndClose) {
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "このソフトの終了" : "close button");
        int requests = 0;
        // The handler counts its calls, so each close path must run it exactly once.
        form.setCloseQueryHandler([&requests] { ++requests; });
        form.show();
        // A game is running while closing, so closing in mid-game is covered.
        choose("N2");
        if (fromMenu) {
            choose("N8");
        } else {
            form.close();
        }
        EXPECT_EQ(requests, 1);
        EXPECT_FALSE(form.isVisible());
    }
}

// A close handler that throws must not keep the window open, and its message must reach the error
// reporter unchanged.
TEST_F(CloseTest, FailedCloseRequestIsReportedAndTheWindowStillCloses) {
    std::vector<std::string> reported;
    setErrorReporter([&reported](const std::string& message) { reported.push_back(message); });
    form.setCloseQueryHandler(
        [] { throw std::runtime_error("/opt/vesprill/set.ini に書き込めません"); });
    form.show();
    choose("N8");
    EXPECT_EQ(reported, std::vector<std::string>{"/opt/vesprill/set.ini に書き込めません"});
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace vesprill
