// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/records_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <sstream>

#include "game/phrase_category.h"
#include "records/records_csv.h"
#include "records/round_store.h"
#include "settings/records_window_setting.h"
#include "tests/settings/scratch_folder.h"
#include "ui/handler_guard.h"
#include "ui/records/rounds_chart.h"
#include "ui/records/sort_arrow_style.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Milliseconds in one day; starts below add whole days so that rounds fall on consecutive dates in
// the table.
constexpr std::int64_t kDay = std::int64_t{24} * 3600 * 1000;
constexpr std::int64_t kStart = 1'797'433'200'000;  // 2026-12-17 00:00 in Tokyo

// As the player does it: the path typed into the dialog's name box, then 保存.
void typeFileName(QFileDialog* dialog, const fs::path& path) {
    // The name box is found by its object name, so this works only with Qt's own widget dialog,
    // not a native one.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // On failure ASSERT_NE returns from this helper alone, leaving the dialog unanswered.
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path.string()));
    // Accepting takes the typed name as the chosen file, as pressing 保存 would.
    static_cast<QDialog*>(dialog)->accept();
}

// The window over records of the test's own making, in Tokyo's time.
class RecordsWindowTest : public testing::Test {
  protected:
    // Members are built in declaration order: folder, then store, then the window over both; the
    // time zone is set only in the body, after the window already exists.
    RecordsWindowTest()
        : store(folder / "records.sqlite"), window(store, folder / "set.ini", nullptr) {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        // Errors reported by the code under test are gathered in reported instead of being shown;
        // the reporter being replaced is kept for the destructor.
        previousReporter =
            setErrorReporter([this](const std::string& message) { reported.push_back(message); });
    }
    ~RecordsWindowTest() override {
        // The old reporter is put back because the lambda captures this fixture and must not
        // outlive it.
        setErrorReporter(previousReporter);
        ::unsetenv("TZ");
        ::tzset();
    }

    // A round of that many words, each phrase answered in the time given.
    void keep(int category, std::int64_t at, int words, std::int64_t msAPhrase = 1500,
              const char* phrase = "テレビ") {
        RoundSummary round;
        round.category = category;
        round.startedAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(at));
        round.words = words;
        // Three characters a word, so a round of 10 words shows 30 characters in the table.
        round.characters = words * 3;
        // One miss per round, matching the single miss given to the first phrase below.
        round.misses = 1;
        for (int i = 0; i < words; ++i) {
            round.phrases.push_back({phrase, msAPhrase, i == 0 ? 1 : 0});
        }
        store.keep(round);
    }

    // Looks up a child by object name. EXPECT rather than ASSERT lets the test go on and name the
    // missing part; null is returned in that case.
    template <typename T>
    T* part(const char* name) {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList chooserItems() {
        QStringList items;
        auto* chooser = part<QComboBox>("setChooser");
        for (int i = 0; i < chooser->count(); ++i) {
            items << chooser->itemText(i);
        }
        return items;
    }
    // The table's cells as shown, row by row.
    QStringList tableRows() {
        QStringList rows;
        // The rows are read through the view's model, so a sort made on the view changes their
        // order here.
        QAbstractItemModel* model = part<QTableView>("roundsTable")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }
    ScratchFolder folder;
    RoundStore store;
    RecordsWindow window;
    std::vector<std::string> reported;
    ErrorReporter previousReporter;
};

TEST_F(RecordsWindowTest, WithNoRecordsSaysSoInsteadOfAnEmptyChart) {
    window.present();
    EXPECT_EQ(window.windowTitle(), "VESPRILL の記録");
    EXPECT_TRUE(window.isWindow());
    // With no rounds kept, no set is shown and shownSet() gives -1.
    EXPECT_EQ(window.shownSet(), -1);
    auto* label = part<QLabel>("noRecords");
    EXPECT_TRUE(label->isVisibleTo(&window));
    EXPECT_EQ(label->text(), "まだ記録がありません");
    // The chart is hidden rather than drawn empty.
    EXPECT_FALSE(part<QWidget>("roundsChart")->isVisibleTo(&window));
    // How to make one, below it, both in the middle of the window.
    auto* hint = part<QLabel>("noRecordsHint");
    EXPECT_TRUE(hint->isVisibleTo(&window));
    EXPECT_EQ(hint->text(),
              "［開始］から問題内容を選び、60 秒のゲームを最後まで遊ぶと記録されます。");
    EXPECT_GT(hint->y(), label->y());
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(hint->alignment() & Qt::AlignHCenter);
    const QRect shown(hint->mapTo(&window, QPoint(0, 0)), hint->size());
    // The hint's centre must lie within an eighth of the window's height of the window's middle.
    EXPECT_NEAR(shown.center().y(), window.height() / 2.0, window.height() / 8.0);
}

TEST_F(RecordsWindowTest, ListsTheSetsWithRoundsAndStartsOnTheOneLastPlayed) {
    keep(StandardWords, kStart, 10);
    keep(LoveLines, kStart + 3 * kDay, 4);
    keep(StandardWords, kStart + kDay, 14);
    window.present();
    EXPECT_EQ(chooserItems(), (QStringList{"標準単語", "ＬＯＶＥ文"}));
    // LoveLines is shown because its round starts latest, three days after the first, even though
    // it was kept second.
    EXPECT_EQ(window.shownSet(), LoveLines);
    // The row shows the start, 4 words, 12 characters (three a word) and 1 miss, with dashes where
    // a round has no kana and conversion breakdown.
    EXPECT_EQ(tableRows(), (QStringList{"2026/12/20 00:00 4 12 1 — —"}));

    auto* chooser = part<QComboBox>("setChooser");
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    EXPECT_EQ(window.shownSet(), StandardWords);
    // Newest first, and each column sorts by its value.
    EXPECT_EQ(tableRows(),
              (QStringList{"2026/12/18 00:00 14 42 1 — —", "2026/12/17 00:00 10 30 1 — —"}));
    // Sorting column 1 ascending puts the 10-word round first.
    part<QTableView>("roundsTable")->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(tableRows(),
              (QStringList{"2026/12/17 00:00 10 30 1 — —", "2026/12/18 00:00 14 42 1 — —"}));
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_EQ(chart->accessibleName(), "語数の推移");
    EXPECT_EQ(chart->accessibleDescription(),
              "2 回　最高 14 語　平均 12.0 語　最近 10 回の平均 12.0 語");
    EXPECT_EQ(chart->pointCount(), 2);
}

TEST_F(RecordsWindowTest, ARoundKeptWhileOpenShowsAtOnce) {
    keep(StandardWords, kStart, 10);
    window.present();
    EXPECT_EQ(tableRows().size(), 1);
    keep(Conversation, kStart + kDay, 6);
    // roundKept() refreshes the open window and switches it to the set of the round just kept.
    window.roundKept();
    EXPECT_EQ(chooserItems(), (QStringList{"標準単語", "会話文"}));
    EXPECT_EQ(window.shownSet(), Conversation);
    EXPECT_EQ(tableRows(), (QStringList{"2026/12/18 00:00 6 18 1 — —"}));
}

TEST_F(RecordsWindowTest, TheSetsWeakestPhrasesOnceAnsweredThreeTimes) {
    keep(Conversation, kStart, 2, 5000, "こんにちは");
    keep(Conversation, kStart + 1, 1, 9000, "勉強しなさい！");
    window.present();
    // こんにちは has two answers and 勉強しなさい！ one, both short of three, so there is no row.
    EXPECT_EQ(part<QTableWidget>("weakestTable")->rowCount(), 0);
    keep(Conversation, kStart + 2, 2, 7000, "勉強しなさい！");
    window.roundKept();
    auto* weakest = part<QTableWidget>("weakestTable");
    ASSERT_EQ(weakest->rowCount(), 1);
    EXPECT_EQ(weakest->item(0, 0)->text(), "勉強しなさい！");
    // 7 s, 7 s and 9 s for seven characters: a median of one second each.
    EXPECT_EQ(weakest->item(0, 1)->text(), "1.00");
    EXPECT_EQ(weakest->item(0, 2)->text(), "2");
}

// Rounds composed through an input method show their kana entry and conversion; the
// weakest phrases, the medians of theirs.
TEST_F(RecordsWindowTest, KanaEntryAndConversionBesideTheRoundsAndTheWeakestPhrases) {
    keep(Conversation, kStart, 1, 9000, "勉強しなさい！");
    for (int i = 1; i <= 2; ++i) {
        RoundSummary round;
        round.category = Conversation;
        round.startedAt =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(kStart + i * kDay));
        round.words = 1;
        round.characters = 7;
        // For i = 1, kana entry is 2000 ms and conversion 2500; for i = 2 they are 3000 and 3100,
        // shown in the table as 2.0 2.5 and 3.0 3.1 seconds.
        const int kana = 1000 + 1000 * i;
        const int conversion = 1900 + 600 * i;
        round.phrases.push_back({"勉強しなさい！", 9000, 0});
        // The first four parts add up to the 9000 ms answer time: 1000 + 2000 + 2500 + 3500 for i
        // = 1.
        round.phrases.back().timeSplit =
            PhraseTimeSplit{1000, kana, conversion, 8000 - kana - conversion, 2, true};
        store.keep(round);
    }
    window.present();
    // The first round has no breakdown, so its kana and conversion cells show dashes, and its
    // characters come from the helper's three a word.
    EXPECT_EQ(tableRows(),
              (QStringList{"2026/12/19 00:00 1 7 0 3.0 3.1", "2026/12/18 00:00 1 7 0 2.0 2.5",
                           "2026/12/17 00:00 1 3 1 — —"}));
    auto* table = part<QTableView>("roundsTable");
    EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString(), "かな");
    EXPECT_EQ(table->model()->headerData(5, Qt::Horizontal).toString(), "変換");
    // A round with no breakdown sorts before the others.
    table->sortByColumn(4, Qt::AscendingOrder);
    EXPECT_EQ(tableRows().front(), "2026/12/17 00:00 1 3 1 — —");
    auto* weakest = part<QTableWidget>("weakestTable");
    ASSERT_EQ(weakest->rowCount(), 1);
    EXPECT_EQ(weakest->horizontalHeaderItem(3)->text(), "かな");
    EXPECT_EQ(weakest->horizontalHeaderItem(4)->text(), "変換");
    // Over the two composed answers of three.
    EXPECT_EQ(weakest->item(0, 3)->text(), "2.5");
    EXPECT_EQ(weakest->item(0, 4)->text(), "2.8");
}

TEST_F(RecordsWindowTest, TheChartShowsKanaEntryAndConversionInsteadOfWordsWhenAsked) {
    keep(Conversation, kStart, 1, 9000, "勉強しなさい！");
    for (int i = 1; i <= 2; ++i) {
        RoundSummary round;
        round.category = Conversation;
        round.startedAt =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(kStart + i * kDay));
        round.words = 1;
        round.characters = 7;
        round.phrases.push_back({"勉強しなさい！", 9000, 0});
        // Kana entry is 3000 ms in the first composed round and 6000 ms in the second.
        round.phrases.back().timeSplit =
            PhraseTimeSplit{1000, std::int64_t{3000} * i, 2500, 500, 2, true};
        store.keep(round);
    }
    window.present();
    auto* measure = part<QComboBox>("measureChooser");
    EXPECT_EQ(measure->currentText(), "語数");
    measure->setCurrentIndex(1);
    // Index 1 of the measure chooser is the kana-and-conversion view; activated is sent by hand,
    // since setCurrentIndex does not send it.
    emit measure->activated(1);
    EXPECT_EQ(measure->currentText(), "かな入力と変換の秒数");
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_EQ(chart->measure(), ChartMeasure::KanaAndConversion);
    EXPECT_EQ(chart->legendNames(), (QStringList{"かな入力", "変換"}));
    // Up to 6 seconds of kana entry: 0 to 7 a second a tick.
    EXPECT_EQ(chart->wordTicks(), (QList<qreal>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The same places as the words'.
    EXPECT_EQ(chart->pointCount(), 3);
    measure->setCurrentIndex(0);
    emit measure->activated(0);
    // Going back to index 0 restores the word-count legend.
    EXPECT_EQ(chart->legendNames(),
              (QStringList{"回ごとの語数", "直近 10 点の平均", "それまでの最高"}));
}

TEST_F(RecordsWindowTest, ManyRoundsArePlottedADayAPoint) {
    // Five rounds an hour apart each day for 100 days makes 500 rounds and one point a day.
    for (int day = 0; day < 100; ++day) {
        for (int round = 0; round < 5; ++round) {
            keep(StandardWords, kStart + day * kDay + round * std::int64_t{3'600'000}, 10 + round,
                 1000);
        }
    }
    // The window is sized before it is shown, so the chart has the same room on every run.
    window.resize(760, 600);
    window.present();
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_EQ(chart->grouping(), ChartGrouping::Days);
    EXPECT_EQ(chart->pointCount(), 100);
    // The table lists every round, ungrouped.
    EXPECT_EQ(tableRows().size(), 500);
}

TEST_F(RecordsWindowTest, WritesEveryRoundAsCsvWhereTheSaveDialogSays) {
    keep(StandardWords, kStart, 10);
    keep(OwnWords, kStart + kDay, 3);
    window.present();
    const fs::path target = folder / "exported.csv";
    QString dialogTitle;
    // The click opens a modal dialog and does not return until it closes, so the timer fills the
    // dialog in from inside that dialog's event loop.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        typeFileName(dialog, target);
    });
    part<QPushButton>("exportButton")->click();
    EXPECT_EQ(dialogTitle, "CSV に書き出す");
    std::ostringstream expected;
    // The expected text comes from the same CSV writer over the same store, so the test checks
    // that the button writes that text unchanged.
    writeRecordsCsv(store, expected);
    EXPECT_EQ(fileText(target), expected.str());
    // 自分の単語 in the output shows that the OwnWords round is among the lines written.
    EXPECT_NE(expected.str().find("自分の単語"), std::string::npos);
    EXPECT_TRUE(reported.empty());
}

TEST_F(RecordsWindowTest, ACsvThatCannotBeWrittenIsReportedAndNothingIsLeftHalfDone) {
    keep(StandardWords, kStart, 10);
    window.present();
    // The folder missing is never created, so the file cannot be opened.
    const fs::path target = folder / "missing" / "exported.csv";
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        typeFileName(dialog, target);
    });
    part<QPushButton>("exportButton")->click();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].find(target.string() + " に書き込めません: "), 0u) << reported[0];
    // The system's reason, in the words of every other message.
    EXPECT_EQ(reported[0], target.string() + " に書き込めません: ファイルがありません");
    // The failed write leaves no folder behind.
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(RecordsWindowTest, TheSummarySaysOnScreenWhatTheChartsDescriptionSays) {
    // Twelve rounds ten minutes apart, all on one day.
    for (int i = 0; i < 12; ++i) {
        keep(Conversation, kStart + i * std::int64_t{600'000}, i < 2 ? 20 : 10 + i % 3);
    }
    window.present();
    // Two of 20, then 12 10 11 12 10 11 12 10 11 12: 151 / 12 and 111 / 10.
    const QString expected = "12 回　最高 20 語　平均 12.6 語　最近 10 回の平均 11.1 語";
    auto* summary = part<QLabel>("summary");
    EXPECT_TRUE(summary->isVisibleTo(&window));
    EXPECT_EQ(summary->text(), expected);
    // The chart's accessible description carries the same text as the visible summary.
    EXPECT_EQ(part<RoundsChart>("roundsChart")->accessibleDescription(), expected);
    // The summary sits above the chart.
    EXPECT_LT(summary->y(), part<RoundsChart>("roundsChart")->y());
}

TEST_F(RecordsWindowTest, AnEveningOfTenRoundsIsTenPointsWithOneDateUnderTheFirst) {
    // Ten rounds seven minutes apart from 19:00 on the first day, all on that one date.
    for (int i = 0; i < 10; ++i) {
        keep(StandardWords, kStart + 19 * std::int64_t{3'600'000} + i * std::int64_t{420'000},
             8 + i);
    }
    window.present();
    auto* chart = part<RoundsChart>("roundsChart");
    // Ten rounds are few enough to plot one point each.
    EXPECT_EQ(chart->grouping(), ChartGrouping::Rounds);
    EXPECT_EQ(chart->pointCount(), 10);
    EXPECT_EQ(chart->dateLabels(), QStringList{"2026/12/17"});
    EXPECT_EQ(chart->legendNames(),
              (QStringList{"回ごとの語数", "直近 10 点の平均", "それまでの最高"}));
    // Up to 17 words: 0, 5, 10, 15, 20.
    EXPECT_EQ(chart->wordTicks(), (QList<qreal>{0, 5, 10, 15, 20}));
}

TEST_F(RecordsWindowTest, ManyRoundsGroupedShowTheGroupInTheLegend) {
    // 300 days, more than the chart has room for, in 43 weeks, fewer.
    for (int day = 0; day < 300; ++day) {
        // One round a day for 300 days, with words cycling from 10 to 16.
        keep(StandardWords, kStart + day * kDay, 10 + day % 7, 1000);
    }
    window.present();
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_EQ(chart->grouping(), ChartGrouping::Weeks);
    EXPECT_EQ(chart->legendNames(),
              (QStringList{"週ごとの平均", "週ごとの最高", "直近 10 点の平均", "それまでの最高"}));
    EXPECT_GE(chart->dateLabels().size(), 3);
}

TEST_F(RecordsWindowTest, TheRangeChosenShowsItsRoundsAndIsKeptInSetIni) {
    // Ranges count back from now, so these rounds are placed relative to the current time rather
    // than to kStart.
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    keep(LoveLines, now - 60 * kDay, 20);
    keep(LoveLines, now - 10 * kDay, 12);
    // One millisecond ago falls in today.
    keep(LoveLines, now - 1, 7);
    window.present();
    auto* range = part<QComboBox>("rangeChooser");
    QStringList items;
    for (int i = 0; i < range->count(); ++i) {
        items << range->itemText(i);
    }
    EXPECT_EQ(items, (QStringList{"今日", "30 日", "すべて"}));
    // With a fresh set.ini the range starts on すべて.
    EXPECT_EQ(range->currentText(), "すべて");
    EXPECT_EQ(window.shownRange(), RoundsRange::All);
    EXPECT_EQ(tableRows().size(), 3);

    // Each step gives the item picked, the rounds then in the table, the summary, and the key
    // written to set.ini. 30 日 keeps rounds of 12 and 7 words, a mean of 9.5; すべて adds 20, for 39
    // / 3 = 13.0.
    const struct {
        const char* item;
        int rounds;
        const char* summary;
        const char* key;
    } steps[] = {
        {"30 日", 2, "2 回　最高 12 語　平均 9.5 語　最近 10 回の平均 9.5 語", "30days"},
        {"今日", 1, "1 回　最高 7 語　平均 7.0 語　最近 10 回の平均 7.0 語", "today"},
        {"すべて", 3, "3 回　最高 20 語　平均 13.0 語　最近 10 回の平均 13.0 語", "all"},
    };
    for (const auto& step : steps) {
        const int index = range->findText(QString::fromUtf8(step.item));
        range->setCurrentIndex(index);
        emit range->activated(index);
        EXPECT_EQ(tableRows().size(), step.rounds) << step.item;
        EXPECT_EQ(part<QLabel>("summary")->text(), QString::fromUtf8(step.summary)) << step.item;
        // The choice is written to set.ini at once, on each pick.
        EXPECT_EQ(RecordsWindowSetting(folder / "set.ini").range(), step.key);
    }
    range->setCurrentIndex(0);
    emit range->activated(0);
    // The next window opens on the range last chosen.
    RecordsWindow next(store, folder / "set.ini", nullptr);
    next.present();
    EXPECT_EQ(next.shownRange(), RoundsRange::Today);
    EXPECT_EQ(next.findChild<QLabel*>("summary")->text(),
              "1 回　最高 7 語　平均 7.0 語　最近 10 回の平均 7.0 語");
    EXPECT_TRUE(reported.empty());
}

TEST_F(RecordsWindowTest, AnEmptyRangeSaysSo) {
    keep(LoveLines, kStart, 20);
    window.present();
    auto* range = part<QComboBox>("rangeChooser");
    range->setCurrentIndex(0);
    emit range->activated(0);
    // Index 0 is 今日, and the round kept at kStart lies outside it, so the summary says the period
    // is empty and the chart has no points.
    EXPECT_EQ(part<QLabel>("summary")->text(), "この期間の記録はありません");
    EXPECT_EQ(part<RoundsChart>("roundsChart")->pointCount(), 0);
}

TEST_F(RecordsWindowTest, TabGoesThroughEachPartOnceAndEscapeOrControlWCloses) {
    keep(Conversation, kStart, 2, 5000, "ご機嫌はいかが？");
    keep(Conversation, kStart + 1, 2, 5000, "ご機嫌はいかが？");
    window.present();
    // Key clicks are only delivered once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QStringList order = {"setChooser",  "rangeChooser", "measureChooser",  "exportButton",
                               "roundsTable", "weakestTable", "misconvertedList"};
    part<QWidget>("setChooser")->setFocus(Qt::TabFocusReason);
    QStringList forward, backward;
    // One more Tab than there are parts shows focus wrapping back to setChooser.
    for (int i = 0; i <= order.size(); ++i) {
        forward << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(forward, order + QStringList{"setChooser"});
    // Back from the range chooser, where the last Tab left it.
    for (int i = 0; i <= order.size(); ++i) {
        // Each name is prepended, so a correct backward order reads the same as the forward list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(backward, order + QStringList{"setChooser"});

    // In a table, the arrows go from cell to cell and Tab still leaves it.
    auto* rounds = part<QTableView>("roundsTable");
    rounds->setFocus(Qt::TabFocusReason);
    // A current cell is needed for Right to move to column 1.
    rounds->setCurrentIndex(rounds->model()->index(0, 0));
    QTest::keyClick(rounds, Qt::Key_Right);
    EXPECT_EQ(rounds->currentIndex().column(), 1);
    QTest::keyClick(rounds, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "weakestTable");

    // Escape hides the window rather than destroying it, so present() can show it again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window.isHidden());
    window.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(part<QComboBox>("setChooser"), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(window.isHidden());
    // Where it was and how large, for the next time it opens.
    const auto kept = RecordsWindowSetting(folder / "set.ini").place();
    ASSERT_TRUE(kept.has_value());
    // Closing writes the window's place, and its kept size matches the window's own.
    EXPECT_EQ(QSize(kept->width, kept->height), window.size());
}

TEST_F(RecordsWindowTest, PhrasesAreAsWideAsTheyAreAndTheNumbersAsTheirs) {
    keep(Conversation, kStart, 2, 5000, "ご機嫌はいかが？");
    keep(Conversation, kStart + 1, 2, 5000, "ご機嫌はいかが？");
    window.present();
    auto* weakest = part<QTableWidget>("weakestTable");
    ASSERT_EQ(weakest->rowCount(), 1);
    // Public as an item view's, protected as a table's.
    const auto contentWidth = [](const QAbstractItemView* view, int column) {
        return view->sizeHintForColumn(column);
    };
    EXPECT_GE(weakest->columnWidth(0), contentWidth(weakest, 0));
    // The phrase column has what width the numbers leave.
    EXPECT_GT(weakest->columnWidth(0), weakest->columnWidth(1));
    EXPECT_GT(weakest->columnWidth(0), weakest->columnWidth(2));
    auto* rounds = part<QTableView>("roundsTable");
    for (int column = 0; column < rounds->model()->columnCount(); ++column) {
        EXPECT_GE(rounds->columnWidth(column), contentWidth(rounds, column)) << column;
    }
    // The rounds table starts sorted descending, newest first.
    EXPECT_EQ(rounds->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(RecordsWindowTest, F5StartsAnotherRoundInTheGamesWindowWhenTheGameOffersOne) {
    QWidget game;
    // The game's action, named againItem, stands for starting another round; the counter tells
    // whether F5 triggered it.
    auto* again = new QAction(&game);
    again->setObjectName("againItem");
    int started = 0;
    QObject::connect(again, &QAction::triggered, [&started] { ++started; });
    game.addAction(again);
    keep(StandardWords, kStart, 10);
    // No settings path is given here, and the game widget is the records window's parent.
    RecordsWindow records(store, {}, &game);
    game.show();
    records.present();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&records));
    // While the action is disabled, F5 does nothing.
    again->setEnabled(false);
    QTest::keyClick(records.findChild<QComboBox*>("setChooser"), Qt::Key_F5);
    EXPECT_EQ(started, 0);
    again->setEnabled(true);
    QTest::keyClick(records.findChild<QComboBox*>("setChooser"), Qt::Key_F5);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(RecordsWindowTest, OpensWhereItWasAndAsLargeAsItWas) {
    keep(StandardWords, kStart, 10);
    RecordsWindowSetting(folder / "set.ini").writePlace({40, 50, 640, 420});
    RecordsWindow records(store, folder / "set.ini", nullptr);
    records.present();
    EXPECT_EQ(records.size(), QSize(640, 420));
    // The kept x and y place the frame's top-left corner, not the client area's.
    EXPECT_EQ(records.frameGeometry().topLeft(), QPoint(40, 50));
}

// The arrow of each sort order as the application's style draws it.
QImage arrow(const QStyle& style, QStyleOptionHeader::SortIndicator indicator) {
    // A white 24 × 24 image, so two drawings can be compared pixel by pixel.
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionHeader option;
    option.rect = image.rect();
    option.sortIndicator = indicator;
    style.drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter);
    return image;
}

TEST(SortArrowStyleTest, AscendingPointsUpAndDescendingDown) {
    const QStyle& application = *QApplication::style();
    const SortArrowStyle sortArrows;
    // Qt's header view hands an ascending column to the style as SortDown.
    EXPECT_EQ(arrow(sortArrows, QStyleOptionHeader::SortDown),
              arrow(application, QStyleOptionHeader::SortUp));
    EXPECT_EQ(arrow(sortArrows, QStyleOptionHeader::SortUp),
              arrow(application, QStyleOptionHeader::SortDown));
    // The application's two arrows differ, so the swapped comparisons above cannot pass merely
    // because both arrows are the same picture.
    EXPECT_NE(arrow(application, QStyleOptionHeader::SortUp),
              arrow(application, QStyleOptionHeader::SortDown));
}

}  // namespace
}  // namespace vesprill
