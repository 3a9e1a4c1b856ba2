// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/records_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <sstream>

#include "game/phrase_category.h"
#include "records/records_csv.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"
#include "ui/handler_guard.h"
#include "ui/records/rounds_chart.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kDay = std::int64_t{24} * 3600 * 1000;
constexpr std::int64_t kStart = 1'797'433'200'000;  // 2026-12-17 00:00 in Tokyo

// As the player does it: the path typed into the dialog's name box, then 保存.
void typeFileName(QFileDialog* dialog, const fs::path& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path.string()));
    static_cast<QDialog*>(dialog)->accept();
}

// The window over records of the test's own making, in Tokyo's time.
class RecordsWindowTest : public testing::Test {
  protected:
    RecordsWindowTest() : store(folder / "records.sqlite"), window(store, nullptr) {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
        previousReporter =
            setErrorReporter([this](const std::string& message) { reported.push_back(message); });
    }
    ~RecordsWindowTest() override {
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
        round.characters = words * 3;
        round.misses = 1;
        for (int i = 0; i < words; ++i) {
            round.phrases.push_back({phrase, msAPhrase, i == 0 ? 1 : 0});
        }
        store.keep(round);
    }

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
    EXPECT_EQ(window.shownSet(), -1);
    auto* label = part<QLabel>("noRecords");
    EXPECT_TRUE(label->isVisibleTo(&window));
    EXPECT_EQ(label->text(), "まだ記録がありません");
    EXPECT_FALSE(part<QWidget>("roundsChart")->isVisibleTo(&window));
}

TEST_F(RecordsWindowTest, ListsTheSetsWithRoundsAndStartsOnTheOneLastPlayed) {
    keep(StandardWords, kStart, 10);
    keep(LoveLines, kStart + 3 * kDay, 4);
    keep(StandardWords, kStart + kDay, 14);
    window.present();
    EXPECT_EQ(chooserItems(), (QStringList{"標準単語", "ＬＯＶＥ文"}));
    EXPECT_EQ(window.shownSet(), LoveLines);
    EXPECT_EQ(tableRows(), (QStringList{"2026/12/20 00:00 4 12 1 — —"}));

    auto* chooser = part<QComboBox>("setChooser");
    chooser->setCurrentIndex(0);
    emit chooser->activated(0);
    EXPECT_EQ(window.shownSet(), StandardWords);
    // Newest first, and each column sorts by its value.
    EXPECT_EQ(tableRows(),
              (QStringList{"2026/12/18 00:00 14 42 1 — —", "2026/12/17 00:00 10 30 1 — —"}));
    part<QTableView>("roundsTable")->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(tableRows(),
              (QStringList{"2026/12/17 00:00 10 30 1 — —", "2026/12/18 00:00 14 42 1 — —"}));
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_EQ(chart->accessibleName(), "語数の推移");
    EXPECT_EQ(chart->accessibleDescription(), "2 回　最高 14 語　平均 12.0 語");
    EXPECT_EQ(chart->pointCount(), 2);
}

TEST_F(RecordsWindowTest, ARoundKeptWhileOpenShowsAtOnce) {
    keep(StandardWords, kStart, 10);
    window.present();
    EXPECT_EQ(tableRows().size(), 1);
    keep(Conversation, kStart + kDay, 6);
    window.roundKept();
    EXPECT_EQ(chooserItems(), (QStringList{"標準単語", "会話文"}));
    EXPECT_EQ(window.shownSet(), Conversation);
    EXPECT_EQ(tableRows(), (QStringList{"2026/12/18 00:00 6 18 1 — —"}));
}

TEST_F(RecordsWindowTest, TheSetsWeakestPhrasesOnceAnsweredThreeTimes) {
    keep(Conversation, kStart, 2, 5000, "こんにちは");
    keep(Conversation, kStart + 1, 1, 9000, "勉強しなさい！");
    window.present();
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
        const int kana = 1000 + 1000 * i;
        const int conversion = 1900 + 600 * i;
        round.phrases.push_back({"勉強しなさい！", 9000, 0});
        round.phrases.back().timeSplit =
            PhraseTimeSplit{1000, kana, conversion, 8000 - kana - conversion, 2, true};
        store.keep(round);
    }
    window.present();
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

TEST_F(RecordsWindowTest, ManyRoundsArePlottedADayAPoint) {
    for (int day = 0; day < 100; ++day) {
        for (int round = 0; round < 5; ++round) {
            keep(StandardWords, kStart + day * kDay + round * std::int64_t{3'600'000}, 10 + round,
                 1000);
        }
    }
    window.resize(760, 600);
    window.present();
    auto* chart = part<RoundsChart>("roundsChart");
    EXPECT_TRUE(chart->byDay());
    EXPECT_EQ(chart->pointCount(), 100);
    EXPECT_EQ(tableRows().size(), 500);
}

TEST_F(RecordsWindowTest, WritesEveryRoundAsCsvWhereTheSaveDialogSays) {
    keep(StandardWords, kStart, 10);
    keep(OwnWords, kStart + kDay, 3);
    window.present();
    const fs::path target = folder / "exported.csv";
    QString dialogTitle;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        typeFileName(dialog, target);
    });
    part<QPushButton>("exportButton")->click();
    EXPECT_EQ(dialogTitle, "CSV に書き出す");
    std::ostringstream expected;
    writeRecordsCsv(store, expected);
    EXPECT_EQ(fileText(target), expected.str());
    EXPECT_NE(expected.str().find("自分の単語"), std::string::npos);
    EXPECT_TRUE(reported.empty());
}

TEST_F(RecordsWindowTest, ACsvThatCannotBeWrittenIsReportedAndNothingIsLeftHalfDone) {
    keep(StandardWords, kStart, 10);
    window.present();
    const fs::path target = folder / "missing" / "exported.csv";
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        typeFileName(dialog, target);
    });
    part<QPushButton>("exportButton")->click();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].find(target.string() + " に書き込めません: "), 0u) << reported[0];
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace vesprill
