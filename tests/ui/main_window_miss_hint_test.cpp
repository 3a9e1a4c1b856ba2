// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/main_window_test_base.h"
#include "ui/reading_band.h"

namespace vesprill {
namespace {

// Seed 0: the standard words come as テレビ, テレビ, 机, 自動車, ...
class MissHintBandTest : public MainWindowTest {
  protected:
    // The band is found by object name and may be absent, which shown() allows for.
    ReadingBand* band() { return window.findChild<ReadingBand*>("readingBand"); }
    // What the player sees of it: nothing, or its line.
    QString shown() {
        ReadingBand* found = band();
        // An empty result means nothing is visible, whether the band is absent, hidden, or still
        // holds old text.
        return found != nullptr && found->isVisibleTo(&window) ? found->text() : QString();
    }
    // Choosing a checkable item flips it, so the item is chosen only when its state differs from
    // the one wanted.
    void tickReadings(bool on) {
        if (menuItem("readingsItem")->isChecked() != on) {
            choose("readingsItem");
        }
    }
    // A real key click edits the box's text, and any such change takes the hint down.
    void backspace() { QTest::keyClick(answerBox(), Qt::Key_Backspace); }
    void startStandardWords() {
        choose("standardWordsItem");
        countIn();
    }
};

TEST_F(MissHintBandTest, ShownAfterAMissUntilTheTextChanges) {
    startStandardWords();
    ASSERT_EQ(labelText("phraseLine"), "テレビ");
    // A half-width katakana answer gives a hint that names the first differing character and its
    // full-width form.
    answer("ﾃﾚﾋﾞ");
    EXPECT_EQ(shown(), "「ﾃ」は全角の「テ」です");
    EXPECT_TRUE(band()->showsHint());
    // Its place: the banner's foot, clear of the phrase line, the counters and the box.
    const QRect banner = component<QLabel>("banner")->geometry();
    EXPECT_TRUE(banner.contains(band()->geometry()));
    for (const char* other : {"scoreFrame", "timeLeftFrame", "phraseLine", "answerBox"}) {
        EXPECT_FALSE(band()->geometry().intersects(component<QWidget>(other)->geometry())) << other;
    }
    // Screen readers see static text whose name is the hint itself.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(band());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::StaticText);
    EXPECT_EQ(node->text(QAccessible::Name), "「ﾃ」は全角の「テ」です");

    backspace();
    EXPECT_EQ(shown(), "");
    // After the box is cleared and the right answer typed, no band shows and the score counts the
    // answer.
    answerBox()->clear();
    answer("テレビ");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(labelText("scoreBox"), "1");
}

TEST_F(MissHintBandTest, TheReadingComesBackAfterIt) {
    tickReadings(true);
    startStandardWords();
    // Two correct テレビ answers use up the first two phrases of seed 0, leaving 机.
    answer("テレビ");
    answer("テレビ");
    ASSERT_EQ(labelText("phraseLine"), "机");
    ASSERT_EQ(shown(), "つくえ");
    // Typing the reading without converting it gives the "not converted" hint, which replaces the
    // reading.
    answer("つくえ");
    EXPECT_EQ(shown(), "変換されていません");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(band())->text(QAccessible::Name),
              "変換されていません");
    backspace();
    EXPECT_EQ(shown(), "つくえ");
    // Deleting restores the reading. showsHint() tells the reading apart from a hint.
    EXPECT_FALSE(band()->showsHint());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(band())->text(QAccessible::Name), "つくえ");

    // Unticked while it shows, the hint stays; the reading does not come after it.
    answerBox()->clear();
    // The trailing blank makes the second character wrong.
    answer("机 ");
    EXPECT_EQ(shown(), "2 文字目がちがいます");
    // Unticking the readings leaves the current hint in place. After the next edit nothing shows,
    // because the readings are now off.
    tickReadings(false);
    EXPECT_EQ(shown(), "2 文字目がちがいます");
    backspace();
    EXPECT_EQ(shown(), "");
}

TEST_F(MissHintBandTest, GoneWithThePhraseAndWithTheGame) {
    startStandardWords();
    answer("x");
    ASSERT_EQ(shown(), "1 文字目がちがいます");
    // Ending the game takes the hint down, and so does a time-out after 60 ticks.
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

// The longest a hint gets: two long runs that differ, the right kana converted wrongly.
TEST_F(MissHintBandTest, ALongHintFitsInTheBanner) {
    // Both strings share one reading, and they differ where two same-reading words are swapped.
    const std::string phrase = "会議室で汽車を待つ記者たち";
    const std::string written = "会議質で記者を待つ汽車たち";
    controller.startOwnGame({phrase}, {"かいぎしつできしゃをまつきしゃたち"});
    countIn();
    CompositionTally& composition = controller.composition();
    // The tally receives the unconverted reading, then the converted text; the text is then
    // committed and Return released.
    composition.inputMethodStep({"かいぎしつできしゃをまつきしゃたち", false, ""});
    composition.inputMethodStep({written, true, ""});
    commitText(QString::fromStdString(written));
    releaseKey(Qt::Key_Return);
    const QString hint =
        QStringLiteral("「質で記者を待つ汽車」ではなく「室で汽車を待つ記者」（読みは同じです）");
    ASSERT_EQ(shown(), hint);
    const QRect banner = component<QLabel>("banner")->geometry();
    const QRect area = band()->geometry();
    EXPECT_TRUE(banner.contains(area));
    for (const char* other : {"scoreFrame", "timeLeftFrame", "phraseLine", "answerBox"}) {
        EXPECT_FALSE(area.intersects(component<QWidget>(other)->geometry())) << other;
    }
    // A long hint may shrink the band's font, but never below kSmallestPixels.
    EXPECT_GE(band()->pixelSize(), ReadingBand::kSmallestPixels);
    // Every line of it inside the band.
    const QRect needed = QFontMetrics(band()->font())
                             .boundingRect(QRect(0, 0, area.width() - 8, banner.height()),
                                           Qt::AlignHCenter | Qt::TextWrapAnywhere, hint);
    EXPECT_LE(needed.height() + 8, area.height());
    EXPECT_LE(needed.width(), area.width() - 8);
}

}  // namespace
}  // namespace vesprill
