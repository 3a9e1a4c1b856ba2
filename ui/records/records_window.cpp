// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/records_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <sstream>

#include "game/phrase_category.h"
#include "records/chart_points.h"
#include "records/records_csv.h"
#include "records/records_error.h"
#include "records/round_records.h"
#include "records/weakest_phrases.h"
#include "ui/handler_guard.h"
#include "ui/records/misconverted_phrases_list.h"
#include "ui/records/rounds_chart.h"
#include "ui/records/rounds_table_model.h"
#include "ui/window_fonts.h"

namespace vesprill {

namespace {

QString setName(int category) {
    return QString::fromUtf8(kPhraseSetNames[category]);
}

// 12 回　最高 14 語　平均 11.2 語
QString atAGlance(const RoundsAtAGlance& glance) {
    return QStringLiteral("%1 回　最高 %2 語　平均 %3 語")
        .arg(glance.rounds)
        .arg(glance.best)
        .arg(glance.mean, 0, 'f', 1);
}

}  // namespace

RecordsWindow::RecordsWindow(RoundRecords& records, QWidget* parent)
    : QWidget(parent, Qt::Window), records_(records) {
    setObjectName("recordsWindow");
    setWindowTitle(QStringLiteral("VESPRILL の記録"));
    setFont(windowFont());
    build();
    resize(760, 600);
}

void RecordsWindow::build() {
    auto* layout = new QVBoxLayout(this);
    pages_ = new QStackedWidget(this);
    layout->addWidget(pages_);

    noRecords_ = new QLabel(QStringLiteral("まだ記録がありません"), pages_);
    noRecords_->setObjectName("noRecords");
    noRecords_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(noRecords_);

    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* chooserLabel = new QLabel(QStringLiteral("問題内容"), page);
    setChooser_ = new QComboBox(page);
    setChooser_->setObjectName("setChooser");
    setChooser_->setAccessibleName(QStringLiteral("問題内容"));
    chooserLabel->setBuddy(setChooser_);
    exportButton_ = new QPushButton(QStringLiteral("CSV に書き出す…"), page);
    exportButton_->setObjectName("exportButton");
    top->addWidget(chooserLabel);
    top->addWidget(setChooser_);
    top->addStretch();
    top->addWidget(exportButton_);
    column->addLayout(top);

    chart_ = new RoundsChart(page);
    chart_->setAccessibleName(QStringLiteral("語数の推移"));
    chart_->setMinimumHeight(220);
    column->addWidget(chart_, 3);

    auto* tables = new QHBoxLayout;
    rounds_ = new RoundsTableModel(this);
    sortedRounds_ = new QSortFilterProxyModel(this);
    sortedRounds_->setSourceModel(rounds_);
    sortedRounds_->setSortRole(Qt::UserRole);
    roundsTable_ = new QTableView(page);
    roundsTable_->setObjectName("roundsTable");
    roundsTable_->setAccessibleName(QStringLiteral("回の一覧"));
    roundsTable_->setModel(sortedRounds_);
    roundsTable_->setSortingEnabled(true);
    roundsTable_->verticalHeader()->hide();
    roundsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    roundsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    roundsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    roundsTable_->horizontalHeader()->setStretchLastSection(true);
    tables->addWidget(roundsTable_, 3);

    auto* weakest = new QVBoxLayout;
    weakestTitle_ = new QLabel(QStringLiteral("苦手な単語"), page);
    weakestTable_ = new QTableWidget(0, 5, page);
    weakestTable_->setObjectName("weakestTable");
    weakestTable_->setAccessibleName(QStringLiteral("苦手な単語"));
    weakestTable_->setHorizontalHeaderLabels({QStringLiteral("単語"), QStringLiteral("秒/かな"),
                                              QStringLiteral("ミス"), QStringLiteral("かな"),
                                              QStringLiteral("変換")});
    weakestTable_->verticalHeader()->hide();
    weakestTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weakestTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    weakestTitle_->setBuddy(weakestTable_);
    weakest->addWidget(weakestTitle_);
    weakest->addWidget(weakestTable_);
    weakest->addWidget(misconverted_ = new MisconvertedPhrasesList(records_, page));
    tables->addLayout(weakest, 2);
    column->addLayout(tables, 2);
    pages_->addWidget(page);

    connect(setChooser_, &QComboBox::activated, this, [this](int index) {
        runHandler([this, index] { showSet(setChooser_->itemData(index).toInt()); });
    });
    connect(exportButton_, &QPushButton::clicked, this,
            [this] { runHandler([this] { exportCsv(); }); });
    setTabOrder(setChooser_, exportButton_);
    setTabOrder(exportButton_, roundsTable_);
    setTabOrder(roundsTable_, weakestTable_);
}

int RecordsWindow::shownSet() const {
    if (pages_->currentWidget() == noRecords_ || setChooser_->currentIndex() < 0) {
        return -1;
    }
    return setChooser_->currentData().toInt();
}

void RecordsWindow::present() {
    if (isHidden()) {
        reload(-1);
    }
    show();
    raise();
    activateWindow();
}

void RecordsWindow::roundKept() {
    // A hidden window is read afresh when it is next shown.
    if (!isHidden()) {
        reload(-1);
    }
}

void RecordsWindow::reload(int wantedSet) {
    const std::vector<int> sets = records_.setsWithRounds();
    setChooser_->clear();
    if (sets.empty()) {
        pages_->setCurrentWidget(noRecords_);
        return;
    }
    for (const int category : sets) {
        setChooser_->addItem(setName(category), category);
    }
    int shown = wantedSet;
    if (setChooser_->findData(shown) < 0) {
        shown = records_.lastPlayedSet().value_or(sets.front());
    }
    setChooser_->setCurrentIndex(std::max(0, setChooser_->findData(shown)));
    pages_->setCurrentIndex(1);
    showSet(setChooser_->currentData().toInt());
}

void RecordsWindow::showSet(int category) {
    misconverted_->showSet(category);
    std::vector<KeptRound> rounds = records_.roundsOf(category);
    chart_->setRounds(rounds);
    chart_->setAccessibleDescription(atAGlance(roundsAtAGlance(rounds)));
    rounds_->setRounds(std::move(rounds));
    roundsTable_->sortByColumn(RoundsTableModel::StartedAt, Qt::DescendingOrder);

    const std::vector<WeakPhrase> weakest =
        weakestPhrases(records_.answersOf(category, kAnswersToRank), readingOf_);
    weakestTable_->setRowCount(static_cast<int>(weakest.size()));
    for (int row = 0; row < static_cast<int>(weakest.size()); ++row) {
        const WeakPhrase& phrase = weakest[static_cast<std::size_t>(row)];
        // The medians of kana entry and conversion, in seconds, over its composed answers.
        const auto seconds = [](const std::optional<double>& median) {
            return median ? QString::number(*median, 'f', 1) : QStringLiteral("—");
        };
        const QString cells[] = {QString::fromStdString(phrase.phrase),
                                 QString::number(phrase.medianSecondsPerCharacter, 'f', 2),
                                 QString::number(phrase.misses), seconds(phrase.medianKanaSeconds),
                                 seconds(phrase.medianConversionSeconds)};
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            weakestTable_->setItem(row, column, item);
        }
    }
    weakestTitle_->setText(
        weakest.empty()
            ? QStringLiteral("苦手な単語（3 回正解した単語はまだありません）")
            : QStringLiteral("苦手な単語（直近 10 回、読みのかな 1 文字あたりの秒数）"));
}

void RecordsWindow::exportCsv() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("CSV に書き出す"),
                                     QDir::home().filePath(QStringLiteral("vesprill-records.csv")),
                                     QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    std::ostringstream csv;
    writeRecordsCsv(records_, csv);
    // Written whole or not at all: a file that was there stays as it was until the new one
    // has been written out in full.
    QSaveFile file(path);
    const std::string text = csv.str();
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        throw std::runtime_error(QDir::toNativeSeparators(path).toStdString() +
                                 " に書き込めません: " + file.errorString().toStdString());
    }
}

}  // namespace vesprill
