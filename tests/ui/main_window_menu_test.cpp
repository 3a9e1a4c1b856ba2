// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QFontInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "tests/ui/main_window_test_base.h"
#include "ui/handler_guard.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// One expected action: its object name, its exact caption and its initial checkable, checked and
// enabled states.
struct Item {
    const char* name;
    QString caption;
    bool checkable;
    bool checked;
    bool enabled;
};

// One top-level menu: its object name, its title, and its items in order.
struct Menu {
    const char* name;
    QString caption;
    std::vector<Item> items;
};

// The order is significant, because the test walks the bar's and each menu's actions by index.
// Separators are actions with empty captions. もう一度 and タイピングの終了 start disabled; the voice and
// music switches start ticked and the readings switch starts unticked.
const std::vector<Menu> kMenuTree = {
    {"startMenu",
     "開始",
     {{"standardWordsItem", "標準単語", false, false, true},
      {"conversationItem", "会話文", false, false, true},
      {"loveLinesItem", "ＬＯＶＥ文", false, false, true},
      // Last, after a separator, so that sets added later go above it.
      {"againSeparator", "", false, false, true},
      {"againItem", "もう一度", false, false, false}}},
    {"settingsMenu",
     "設定",
     {{"voiceItem", "音声を鳴らす", true, true, true},
      {"musicItem", "ＢＧＭを鳴らす", true, true, true},
      {"readingsItem", "読みを表示", true, false, true},
      // The sound levels' dialog, below the ticks.
      {"volumeSeparator", "", false, false, true},
      {"volumeItem", "音量…", false, false, true}}},
    // The records' menu, between the settings and the end.
    {"recordsMenu", "記録", {{"showRecordsItem", "記録を見る", false, false, true}}},
    {"endMenu",
     "終了",
     {{"endTypingItem", "タイピングの終了", false, false, false},
      {"quitItem", "このソフトの終了", false, false, true}}},
};

class MenuTest : public MainWindowTest {};

TEST_F(MenuTest, TreeHasItsCaptionsExactlyAndItsInitialStates) {
    auto* bar = component<QMenuBar>("menuBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(window.menuBar(), bar);
    // The bar holds one title action per top-level menu, and each title carries its QMenu.
    const QList<QAction*> menus = bar->actions();
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(kMenuTree.size()));
    for (std::size_t m = 0; m < kMenuTree.size(); ++m) {
        const Menu& expected = kMenuTree[m];
        SCOPED_TRACE(expected.name);
        // The cast is needed because QList indexes with qsizetype, while the table uses
        // std::size_t.
        QAction* title = menus[static_cast<qsizetype>(m)];
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), expected.name);
        // Exact text: no access-key ampersand, full-width letters where written so.
        EXPECT_EQ(title->text(), expected.caption);
        EXPECT_TRUE(title->isEnabled());

        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(expected.items.size()));
        for (std::size_t i = 0; i < expected.items.size(); ++i) {
            const Item& item = expected.items[i];
            QAction* action = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(item.name);
            EXPECT_EQ(action->objectName(), item.name);
            EXPECT_EQ(action->text(), item.caption);
            EXPECT_EQ(action->isCheckable(), item.checkable);
            EXPECT_EQ(action->isChecked(), item.checked);
            EXPECT_EQ(action->isEnabled(), item.enabled);
        }
    }
    // The window's accessors must agree with the initial tick states of the three switches.
    EXPECT_TRUE(window.voiceOn());
    EXPECT_TRUE(window.musicOn());
    EXPECT_FALSE(window.readingsShown());
    EXPECT_TRUE(menuItem("againSeparator")->isSeparator());
    EXPECT_TRUE(menuItem("volumeSeparator")->isSeparator());
    // もう一度 is bound to F5.
    EXPECT_EQ(menuItem("againItem")->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(MenuTest, PopupsShowTheBarsFace) {
    auto* bar = component<QMenuBar>("menuBar");
    ASSERT_NE(bar, nullptr);
    for (QAction* title : bar->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        QMenu* menu = title->menu();
        ASSERT_NE(menu, nullptr);
        // The popups must hold a font equal to the bar's, and it must resolve to the same
        // installed family.
        EXPECT_EQ(menu->font(), bar->font());
        EXPECT_EQ(QFontInfo(menu->font()).family(), QFontInfo(bar->font()).family());
    }
}

TEST_F(MenuTest, EndTypingIgnoresBeingChosenWhileDisabled) {
    // This lambda checks that the item is disabled, drains the cue log, chooses the item, and
    // expects no cue at all. It runs in three game states.
    const auto chooseWhileDisabled = [this] {
        ASSERT_FALSE(menuItem("endTypingItem")->isEnabled());
        cues.take();
        choose("endTypingItem");
        EXPECT_EQ(cues.take(), Log{});
    };
    chooseWhileDisabled();  // before the first game

    // Starting a game enables タイピングの終了, and using it disables it again.
    choose("standardWordsItem");
    EXPECT_TRUE(menuItem("endTypingItem")->isEnabled());
    choose("endTypingItem");
    EXPECT_FALSE(menuItem("endTypingItem")->isEnabled());
    chooseWhileDisabled();  // after it has been used once

    choose("standardWordsItem");
    countIn();
    // The clock starts at 60, so 60 ticks run it out.
    for (int second = 0; second < 60; ++second) {
        tick("clockTimer");
    }
    chooseWhileDisabled();  // after time-out
    // The game is stopped after the time-out, and choosing the disabled item left it that way.
    EXPECT_EQ(controller.state(), GameState::Stopped);
}

TEST_F(MenuTest, VoiceSwitchFlipsFirstAndSilencesTheVoiceCuesAtOnce) {
    choose("conversationItem");
    // This drains the cues from starting the game, so only the switch's own cues are compared.
    cues.take();
    choose("voiceItem");
    EXPECT_FALSE(window.voiceOn());
    // Turning the voice off stops the count-in voice and the chime at once, in that order. Unlike
    // the music switch, its caption does not change.
    EXPECT_EQ(cues.take(), (Log{"stop count-in voice", "stop chime"}));
    EXPECT_EQ(menuItem("voiceItem")->text(), QStringLiteral("音声を鳴らす"));

    countIn();
    cues.take();
    // Typing the shown phrase still scores, but no chime plays while the voice is off.
    answer(labelText("phraseLine"));
    EXPECT_EQ(labelText("scoreBox"), "1");
    EXPECT_EQ(cues.take(), Log{}) << "a chime with the voice switched off";

    choose("voiceItem");
    EXPECT_TRUE(window.voiceOn());
    EXPECT_EQ(cues.take(), Log{});
    answer(labelText("phraseLine"));
    // Turning the voice back on plays nothing by itself. The next correct answer rewinds the chime
    // and plays it.
    EXPECT_EQ(cues.take(), (Log{"rewind chime", "play chime"}));
}

TEST_F(MenuTest, MusicSwitchStopsTheMusicAndSaysWhenItWillBeBack) {
    choose("standardWordsItem");
    countIn();
    cues.take();

    choose("musicItem");
    EXPECT_FALSE(window.musicOn());
    EXPECT_EQ(cues.take(), Log{"stop music"});
    // Turning the music off stops it straight away, and the caption adds a note that it returns at
    // the next start.
    EXPECT_EQ(menuItem("musicItem")->text(), QStringLiteral("ＢＧＭを鳴らす（次回開始時有効）"));

    choose("musicItem");
    EXPECT_TRUE(window.musicOn());
    // Ticking the switch again only restores the plain caption.
    EXPECT_EQ(cues.take(), Log{}) << "ticking the switch again must not start the music";
    EXPECT_EQ(menuItem("musicItem")->text(), QStringLiteral("ＢＧＭを鳴らす"));

    // With the music switched off when the count-in ends, the game runs silent.
    choose("musicItem");
    // cues.take() then drains the start-of-game cues. With the music off, the count-in ends
    // without the rewind and play of the music.
    choose("standardWordsItem");
    cues.take();
    countIn();
    EXPECT_EQ(cues.take(), Log{});
}

class CloseTest : public MainWindowTest {
  protected:
    // The failed-close test installs a reporter that captures a local vector. Clearing it here
    // keeps later code from calling into a destroyed object.
    void TearDown() override { setErrorReporter(nullptr); }
};

TEST_F(CloseTest, QuitAndTheCloseButtonBothRunTheCloseRequestAndClose) {
    // Both paths run on the same window: it is closed in the first pass and shown again in the
    // second.
    for (const bool fromMenu : {true, false}) {
        SCOPED_TRACE(fromMenu ? "このソフトの終了" : "close button");
        int requests = 0;
        // The handler is replaced in each pass, so the count belongs to that pass alone.
        window.setCloseRequestHandler([&requests] { ++requests; });
        window.show();
        choose("standardWordsItem");
        if (fromMenu) {
            choose("quitItem");
        } else {
            window.close();
        }
        // The handler must run exactly once per close, whichever path was taken, and the window
        // must be hidden afterwards.
        EXPECT_EQ(requests, 1);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(CloseTest, FailedCloseRequestIsReportedAndTheWindowStillCloses) {
    std::vector<std::string> reported;
    setErrorReporter([&reported](const std::string& message) { reported.push_back(message); });
    window.setCloseRequestHandler(
        [] { throw std::runtime_error("/opt/vesprill/set.ini に書き込めません"); });
    window.show();
    choose("quitItem");
    EXPECT_EQ(reported, std::vector<std::string>{"/opt/vesprill/set.ini に書き込めません"});
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace vesprill
