// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextCharFormat>

#include "app/round_keeper.h"
#include "game/game_texts.h"
#include "game/phrase_category.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/banner_pictures.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// The window with rounds kept as the program keeps them, in a records file of the test's own.
class RoundResultTest : public MainWindowTest {
  protected:
    explicit RoundResultTest(const std::string& recordsName = "records.sqlite")
        : store(folder / recordsName),
          keeper(store, window, [this](const std::string& message) { faults.push_back(message); }) {
        controller.setRoundSink(&keeper);
    }
    ~RoundResultTest() override { controller.setRoundSink(nullptr); }

    struct Played {
        int words = 0;
        int characters = 0;
    };
    // Starts the set and answers that many phrases, each as shown, with misses wrong answers
    // first; then lets the clock run out unless told not to.
    Played play(const char* item, int answers, int misses = 0, bool toTimeOut = true) {
        choose(item);
        countIn();
        Played played;
        for (int i = 0; i < misses; ++i) {
            answer("まちがい");
            answerBox()->clear();
        }
        for (int i = 0; i < answers; ++i) {
            const QString phrase = labelText("phraseLine");
            answer(phrase);
            ++played.words;
            played.characters += static_cast<int>(phrase.size());
        }
        for (int left = kGameSeconds; toTimeOut && left > 0; --left) {
            tick("clockTimer");
        }
        return played;
    }
    QLabel* result() { return window.findChild<QLabel*>("roundResult"); }
    QString firstLine(const Played& played, int misses) {
        return QStringLiteral("%1 語　%2 文字/分　ミス %3 回")
            .arg(played.words)
            .arg(played.characters)
            .arg(misses);
    }
    std::size_t roundsKept() {
        std::size_t count = 0;
        store.forEachRound([&count](const KeptRound&) { ++count; });
        return count;
    }

    ScratchFolder folder;
    RoundStore store;
    RoundKeeper keeper;
    std::vector<std::string> faults;
};

TEST_F(RoundResultTest, EachRoundShowsHowItWentOverItsBannerUntilTheNextGame) {
    EXPECT_EQ(result(), nullptr);

    const Played first = play("standardWordsItem", 2);
    ASSERT_NE(result(), nullptr);
    EXPECT_TRUE(result()->isVisibleTo(&window));
    EXPECT_EQ(result()->text(), firstLine(first, 0) + "\nはじめての記録です");
    // One element to a screen reader, named by its lines.
    EXPECT_EQ(result()->accessibleName(), result()->text());
    EXPECT_EQ(result()->geometry(), QRect(0, 0, 400, 150));
    // Nothing else changes at time-out.
    EXPECT_EQ(labelText("phraseLine"), QString::fromUtf8(kFinishedText));
    EXPECT_EQ(labelText("timeLeftBox"), "0");
    EXPECT_EQ(labelText("scoreBox"), "2");
    EXPECT_EQ(component<QLabel>("banner")->pixmap().toImage(),
              QPixmap::fromImage(loadBanner(StandardWords)).toImage());
    // The banner shows through, dimmed.
    const QImage shown = window.centralWidget()->grab(QRect(0, 0, 400, 150)).toImage();
    const QImage banner = QPixmap::fromImage(loadBanner(StandardWords)).toImage();
    EXPECT_LT(qGray(shown.pixel(5, 5)), qGray(banner.pixel(5, 5)));
    EXPECT_GT(qGray(shown.pixel(5, 5)), 0);

    // The next game's banner stands alone, and a game cut short brings no result back.
    choose("standardWordsItem");
    EXPECT_FALSE(result()->isVisibleTo(&window));
    choose("endTypingItem");
    EXPECT_FALSE(result()->isVisibleTo(&window));

    const Played best = play("standardWordsItem", 3);
    EXPECT_EQ(result()->text(), firstLine(best, 0) + "\n自己ベスト更新！\n前回 2 語（+1）");

    const Played lower = play("standardWordsItem", 1, 2);
    EXPECT_EQ(result()->text(), firstLine(lower, 2) + "\n自己ベスト 3 語\n前回 3 語（-2）");

    // Another set stands on its own.
    const Played other = play("loveLinesItem", 1);
    EXPECT_EQ(result()->text(), firstLine(other, 0) + "\nはじめての記録です");
    EXPECT_EQ(roundsKept(), 4u);
    EXPECT_TRUE(faults.empty());
}

TEST_F(RoundResultTest, AGameCutShortShowsNothingAndKeepsNothing) {
    play("conversationItem", 1, 0, false);
    choose("endTypingItem");
    EXPECT_EQ(result(), nullptr);
    play("conversationItem", 1, 0, false);
    play("standardWordsItem", 0, 0, false);
    EXPECT_EQ(result(), nullptr);
    EXPECT_EQ(roundsKept(), 0u);
    EXPECT_FALSE(fs::exists(folder / "records.sqlite"));
}

// Composed in the answer box as an input method does it, the preedit in kana, then the
// focused segment highlighted: the card's last line is where the round's time went, and the
// round is kept with each phrase's parts.
TEST_F(RoundResultTest, AComposedRoundShowsItsKanaEntryAndConversion) {
    choose("standardWordsItem");
    countIn();
    const QString phrase = labelText("phraseLine");  // テレビ
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QTextCharFormat focused;
    focused.setBackground(Qt::darkBlue);
    for (const auto& [text, highlighted] :
         {std::pair{QStringLiteral("て"), false}, std::pair{QStringLiteral("てれび"), false},
          std::pair{phrase, true}}) {
        QInputMethodEvent preedit(text, {{QInputMethodEvent::TextFormat, 0, int(text.size()),
                                          highlighted ? focused : underline}});
        QApplication::sendEvent(answerBox(), &preedit);
    }
    answer(phrase);
    for (int left = kGameSeconds; left > 0; --left) {
        tick("clockTimer");
    }
    ASSERT_NE(result(), nullptr);
    const QStringList lines = result()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "はじめての記録です");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^かな \\d+ 秒　変換 \\d+ 秒$"))
                    .match(lines[2])
                    .hasMatch())
        << lines[2].toStdString();
    EXPECT_EQ(result()->accessibleName(), result()->text());
    std::vector<KeptRound> rounds;
    store.forEachRound([&rounds](const KeptRound& round) { rounds.push_back(round); });
    ASSERT_EQ(rounds.size(), 1u);
    ASSERT_TRUE(rounds[0].breakdown);
    EXPECT_EQ(rounds[0].breakdown->conversionSteps, 1);
}

class UnusableRecordsTest : public RoundResultTest {
  protected:
    UnusableRecordsTest() : RoundResultTest("not-a-database.sqlite") {}
};

TEST_F(UnusableRecordsTest, TheResultSaysTheRoundWasNotKeptAndTheFileIsNamedOncePerRun) {
    const fs::path file = folder / "not-a-database.sqlite";
    const std::string bytes(4096, '\x5a');
    putFile(file, bytes);
    const Played first = play("standardWordsItem", 1);
    EXPECT_EQ(result()->text(), firstLine(first, 0) + "\nこの回は記録されていません");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].find(file.string()), 0u) << faults[0];

    const Played second = play("conversationItem", 2);
    EXPECT_EQ(result()->text(), firstLine(second, 0) + "\nこの回は記録されていません");
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_EQ(fileText(file), bytes);
}

}  // namespace
}  // namespace vesprill
