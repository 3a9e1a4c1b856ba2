// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/main_window_test_base.h"
#include "ui/reading_band.h"

namespace vesprill {
namespace {

// Seed 0: the standard words come as テレビ, テレビ, 机, 自動車, ...
class MissHintTest : public MainWindowTest {
  protected:
    ReadingBand* band() { return window.findChild<ReadingBand*>("readingBand"); }
    // What the player sees of it: nothing, or its line.
    QString shown() {
        ReadingBand* found = band();
        return found != nullptr && found->isVisibleTo(&window) ? found->text() : QString();
    }
    void tickReadings(bool on) {
        if (menuItem("readingsItem")->isChecked() != on) {
            choose("readingsItem");
        }
    }
    void backspace() { QTest::keyClick(answerBox(), Qt::Key_Backspace); }
    void startStandardWords() {
        choose("standardWordsItem");
        countIn();
    }
};

TEST_F(MissHintTest, ShownAfterAMissUntilTheTextChanges) {
    startStandardWords();
    ASSERT_EQ(labelText("phraseLine"), "テレビ");
    answer("ﾃﾚﾋﾞ");
    EXPECT_EQ(shown(), "「ﾃ」は全角の「テ」です");
    EXPECT_TRUE(band()->showsHint());
    // Its place: the banner's foot, clear of the phrase line, the counters and the box.
    const QRect banner = component<QLabel>("banner")->geometry();
    EXPECT_TRUE(banner.contains(band()->geometry()));
    for (const char* other : {"scoreFrame", "timeLeftFrame", "phraseLine", "answerBox"}) {
        EXPECT_FALSE(band()->geometry().intersects(component<QWidget>(other)->geometry())) << other;
    }
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(band());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::StaticText);
    EXPECT_EQ(node->text(QAccessible::Name), "「ﾃ」は全角の「テ」です");

    backspace();
    EXPECT_EQ(shown(), "");
    answerBox()->clear();
    answer("テレビ");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(labelText("scoreBox"), "1");
}

TEST_F(MissHintTest, TheReadingComesBackAfterIt) {
    tickReadings(true);
    startStandardWords();
    answer("テレビ");
    answer("テレビ");
    ASSERT_EQ(labelText("phraseLine"), "机");
    ASSERT_EQ(shown(), "つくえ");
    answer("つくえ");
    EXPECT_EQ(shown(), "変換されていません");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(band())->text(QAccessible::Name),
              "変換されていません");
    backspace();
    EXPECT_EQ(shown(), "つくえ");
    EXPECT_FALSE(band()->showsHint());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(band())->text(QAccessible::Name), "つくえ");

    // Unticked while it shows, the hint stays; the reading does not come after it.
    answerBox()->clear();
    answer("机 ");
    EXPECT_EQ(shown(), "2 文字目がちがいます");
    tickReadings(false);
    EXPECT_EQ(shown(), "2 文字目がちがいます");
    backspace();
    EXPECT_EQ(shown(), "");
}

TEST_F(MissHintTest, GoneWithThePhraseAndWithTheGame) {
    startStandardWords();
    answer("x");
    ASSERT_EQ(shown(), "1 文字目がちがいます");
    choose("endTypingItem");
    EXPECT_EQ(shown(), "");

    startStandardWords();
    answer("x");
    ASSERT_EQ(shown(), "1 文字目がちがいます");
    for (int second = 0; second < 60; ++second) {
        tick("clockTimer");
    }
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace vesprill
