// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/records_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <sstream>

#include "game/phrase_category.h"
#include "reasons/system_reason.h"
#include "records/chart_points.h"
#include "records/records_csv.h"
#include "records/records_error.h"
#include "records/round_records.h"
#include "records/weakest_phrases.h"
#include "ui/handler_guard.h"
#include "ui/records/misconverted_phrases_list.h"
#include "ui/records/rounds_chart.h"
#include "ui/records/rounds_table_model.h"
#include "ui/records/sort_arrow_style.h"
#include "ui/window_fonts.h"
#include "ui/window_placement.h"

namespace vesprill {

namespace {

// The most of the screen's available area the window takes, each way.
constexpr double kMostOfTheScreen = 0.9;
// A phrase is shown whole up to this many full-width characters; longer ones are cut short
// with an ellipsis rather than broken over two lines.
constexpr int kPhraseCharacters = 16;

// The category indexes kPhraseSetNames directly, so it must be a set that table names; the names
// are read as UTF-8.
QString setName(int category) {
    return QString::fromUtf8(kPhraseSetNames[category]);
}

// 12 回　最高 14 語　平均 11.2 語　最近 10 回の平均 12.3 語
QString atAGlance(const RoundsAtAGlance& glance) {
    // An empty range gets a sentence rather than a line of zeros; both means are shown to one
    // decimal, and the counts as whole numbers.
    if (glance.rounds == 0) {
        return QStringLiteral("この期間の記録はありません");
    }
    return QStringLiteral("%1 回　最高 %2 語　平均 %3 語　最近 10 回の平均 %4 語")
        .arg(glance.rounds)
        .arg(glance.best)
        .arg(glance.mean, 0, 'f', 1)
        .arg(glance.recentMean, 0, 'f', 1);
}

// Each choice's label with its range; the range goes in as the item's data, so findData turns a
// kept range back into its row.
struct RangeItem {
    const char* text;
    RoundsRange range;
};
constexpr RangeItem kRanges[] = {
    {"今日", RoundsRange::Today}, {"30 日", RoundsRange::ThirtyDays}, {"すべて", RoundsRange::All}};

// The screen a window kept at that corner comes back on: the one under it, else the game's.
const QScreen* screenFor(const QWidget& window, std::optional<QPoint> corner) {
    if (corner) {
        // The point one pixel inside the kept corner decides the screen; a corner over no screen
        // falls through.
        if (const QScreen* under = QGuiApplication::screenAt(*corner + QPoint(1, 1))) {
            return under;
        }
    }
    // Then the game window's screen, then the primary one, which can still be null; placeOnScreen
    // copes with that.
    if (window.parentWidget() != nullptr && window.parentWidget()->screen() != nullptr) {
        return window.parentWidget()->screen();
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

RecordsWindow::RecordsWindow(RoundRecords& records, std::filesystem::path settingsFile,
                             QWidget* parent)
    : QMainWindow(parent, Qt::Window), records_(records) {
    // An empty path means no setting: the range starts at すべて, and neither place nor range is read
    // or written.
    if (!settingsFile.empty()) {
        setting_.emplace(std::move(settingsFile));
    }
    setObjectName("recordsWindow");
    setWindowTitle(QStringLiteral("VESPRILL の記録"));
    setFont(windowFont());
    build();
    addShortcuts();
    resize(kNormalSize);
    // Screens that go away while it is open take none of it with them.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this] {
        // Only a shown window is placed again, from its current corner and size, which bounds it
        // to 90 % of whatever screen screenFor now finds; a hidden one is placed by present.
        if (isVisible()) {
            placeOnScreen(
                RecordsWindowPlace{frameGeometry().x(), frameGeometry().y(), width(), height()});
        }
    });
}

RecordsWindow::~RecordsWindow() {
    // The game closed with this window open: it opens there next time.
    if (isVisible()) {
        // keepPlace writes through the setting and may throw; nothing may leave a destructor, so
        // any std::exception stops here.
        try {
            keepPlace();
        } catch (const std::exception&) {
            // Nothing to tell once the game has gone; the place is merely not kept.
        }
    }
}

void RecordsWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    pages_ = new QStackedWidget(central);
    layout->addWidget(pages_);
    emptyState_ = buildEmptyState();
    // The empty state is page 0 and the records page built below is page 1; reload picks the
    // records page by that number.
    pages_->addWidget(emptyState_);

    auto* page = new QWidget(pages_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    auto* chooserLabel = new QLabel(QStringLiteral("問題内容"), page);
    setChooser_ = new QComboBox(page);
    setChooser_->setObjectName("setChooser");
    setChooser_->setAccessibleName(QStringLiteral("問題内容"));
    chooserLabel->setBuddy(setChooser_);
    auto* rangeLabel = new QLabel(QStringLiteral("期間"), page);
    rangeChooser_ = new QComboBox(page);
    rangeChooser_->setObjectName("rangeChooser");
    rangeChooser_->setAccessibleName(QStringLiteral("期間"));
    for (const RangeItem& item : kRanges) {
        rangeChooser_->addItem(QString::fromUtf8(item.text), static_cast<int>(item.range));
    }
    // The range kept by key from an earlier run, or すべて without a setting; findData gives its row
    // among kRanges.
    const RoundsRange kept = setting_ ? roundsRangeOfKey(setting_->range()) : RoundsRange::All;
    rangeChooser_->setCurrentIndex(rangeChooser_->findData(static_cast<int>(kept)));
    rangeLabel->setBuddy(rangeChooser_);
    auto* measureLabel = new QLabel(QStringLiteral("グラフ"), page);
    measureChooser_ = new QComboBox(page);
    measureChooser_->setObjectName("measureChooser");
    measureChooser_->setAccessibleName(QStringLiteral("グラフ"));
    measureChooser_->addItem(QStringLiteral("語数"), static_cast<int>(ChartMeasure::Words));
    measureChooser_->addItem(QStringLiteral("かな入力と変換の秒数"),
                             static_cast<int>(ChartMeasure::KanaAndConversion));
    measureLabel->setBuddy(measureChooser_);
    exportButton_ = new QPushButton(QStringLiteral("CSV に書き出す…"), page);
    exportButton_->setObjectName("exportButton");
    exportButton_->setAutoDefault(false);
    top->addWidget(chooserLabel);
    top->addWidget(setChooser_);
    top->addSpacing(12);
    top->addWidget(rangeLabel);
    top->addWidget(rangeChooser_);
    top->addSpacing(12);
    top->addWidget(measureLabel);
    top->addWidget(measureChooser_);
    top->addStretch();
    top->addWidget(exportButton_);
    column->addLayout(top);

    summary_ = new QLabel(page);
    summary_->setObjectName("summary");
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(summary_);

    chart_ = new RoundsChart(page);
    chart_->setAccessibleName(QStringLiteral("語数の推移"));
    chart_->setMinimumHeight(160);
    // Stretch 3 here against 2 for the tables: extra height is shared three to two.
    column->addWidget(chart_, 3);

    auto* tables = new QHBoxLayout;
    // The proxy sorts on each cell's Qt::UserRole value from the model, not on the text shown; the
    // window owns both models.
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
    // Tab leaves the table, as it leaves every other part; the arrows go from cell to cell.
    roundsTable_->setTabKeyNavigation(false);
    roundsTable_->setWordWrap(false);
    roundsTable_->horizontalHeader()->setStretchLastSection(false);
    tables->addWidget(roundsTable_);

    auto* weakest = new QVBoxLayout;
    weakestTitle_ = new QLabel(QStringLiteral("苦手な単語"), page);
    // Five columns, in the order showWeakest fills its cells.
    weakestTable_ = new QTableWidget(0, 5, page);
    weakestTable_->setObjectName("weakestTable");
    weakestTable_->setAccessibleName(QStringLiteral("苦手な単語"));
    weakestTable_->setHorizontalHeaderLabels({QStringLiteral("単語"), QStringLiteral("秒/かな"),
                                              QStringLiteral("ミス"), QStringLiteral("かな"),
                                              QStringLiteral("変換")});
    weakestTable_->verticalHeader()->hide();
    weakestTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weakestTable_->setTabKeyNavigation(false);
    weakestTable_->setWordWrap(false);
    // Only the phrase column stretches; the numbers take their contents' width, and fitColumns
    // sets the least width the table asks for.
    weakestTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < weakestTable_->columnCount(); ++column) {
        weakestTable_->horizontalHeader()->setSectionResizeMode(column,
                                                                QHeaderView::ResizeToContents);
    }
    weakestTitle_->setBuddy(weakestTable_);
    weakest->addWidget(weakestTitle_);
    weakest->addWidget(weakestTable_);
    // Below 苦手な単語 in the same column, which gets the width left over by the rounds table once
    // fitColumns fixes that table's width.
    weakest->addWidget(misconverted_ = new MisconvertedPhrasesList(records_, page));
    tables->addLayout(weakest, 2);
    column->addLayout(tables, 2);
    pages_->addWidget(page);
    // The style goes with the window; a widget does not own the style it is given.
    auto* sortArrows = new SortArrowStyle;
    sortArrows->setParent(this);
    roundsTable_->horizontalHeader()->setStyle(sortArrows);
    weakestTable_->horizontalHeader()->setStyle(sortArrows);

    // activated fires only on the player's choice, not on setCurrentIndex, so reload filling the
    // chooser does not show a set twice; the item's data, not its row, is the category.
    connect(setChooser_, &QComboBox::activated, this, [this](int index) {
        runHandler([this, index] { showSet(setChooser_->itemData(index).toInt()); });
    });
    connect(rangeChooser_, &QComboBox::activated, this,
            [this](int index) { runHandler([this, index] { chooseRange(index); }); });
    connect(measureChooser_, &QComboBox::activated, this, [this](int index) {
        runHandler([this, index] {
            chart_->setMeasure(static_cast<ChartMeasure>(measureChooser_->itemData(index).toInt()));
        });
    });
    connect(exportButton_, &QPushButton::clicked, this,
            [this] { runHandler([this] { exportCsv(); }); });
    // Tab goes along the top row from left to right, then through the two tables and the
    // misconverted list.
    setTabOrder(setChooser_, rangeChooser_);
    setTabOrder(rangeChooser_, measureChooser_);
    setTabOrder(measureChooser_, exportButton_);
    setTabOrder(exportButton_, roundsTable_);
    setTabOrder(roundsTable_, weakestTable_);
    setTabOrder(weakestTable_, misconverted_);
}

QWidget* RecordsWindow::buildEmptyState() {
    auto* page = new QWidget(pages_);
    page->setObjectName("emptyState");
    auto* column = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral("まだ記録がありません"), page);
    title->setObjectName("noRecords");
    QFont larger = title->font();
    // A font sized in points reports -1 pixels, hence the 18-pixel fallback; otherwise the title
    // is half again as large, so 12 pixels become 18.
    larger.setPixelSize(larger.pixelSize() > 0 ? larger.pixelSize() * 3 / 2 : 18);
    larger.setBold(true);
    title->setFont(larger);
    title->setAlignment(Qt::AlignCenter);
    auto* hint = new QLabel(
        QStringLiteral("［開始］から問題内容を選び、60 秒のゲームを最後まで遊ぶと記録されます。"),
        page);
    hint->setObjectName("noRecordsHint");
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    column->addStretch();
    column->addWidget(title);
    column->addSpacing(8);
    column->addWidget(hint);
    column->addStretch();
    return page;
}

void RecordsWindow::addShortcuts() {
    auto* close = new QAction(this);
    close->setObjectName("closeAction");
    // Both keys close the window the same way its close button does, so closeEvent keeps its
    // place.
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    auto* again = new QAction(this);
    again->setObjectName("againAction");
    again->setShortcut(QKeySequence(Qt::Key_F5));
    // Held down, F5 would start the game over and over, as it would in the game's window.
    again->setAutoRepeat(false);
    connect(again, &QAction::triggered, this,
            [this] { runHandler([this] { startAnotherRound(); }); });
    addAction(again);
}

void RecordsWindow::startAnotherRound() {
    // The game's もう一度 item is found by object name: MainWindow names each widget after its member,
    // here againItem_.
    QWidget* game = parentWidget();
    // The game's own もう一度, and only when the game offers it.
    auto* again =
        game != nullptr ? game->findChild<QAction*>(QStringLiteral("againItem")) : nullptr;
    // With no parent, no such item, or a disabled one, F5 does nothing.
    if (again == nullptr || !again->isEnabled()) {
        return;
    }
    // The round is typed in the game's window.
    game->raise();
    game->activateWindow();
    again->trigger();
}

int RecordsWindow::shownSet() const {
    // -1 while nothing is shown: the empty state, or a chooser with no items.
    if (pages_->currentWidget() == emptyState_ || setChooser_->currentIndex() < 0) {
        return -1;
    }
    return setChooser_->currentData().toInt();
}

RoundsRange RecordsWindow::shownRange() const {
    return static_cast<RoundsRange>(rangeChooser_->currentData().toInt());
}

void RecordsWindow::present() {
    // Only a hidden window is placed and read afresh; one already open is just raised and keeps
    // its place and chosen set. -1 is never a category, so reload falls back to the set last
    // played.
    if (isHidden()) {
        placeOnScreen(setting_ ? setting_->place() : std::nullopt);
        reload(-1);
    }
    show();
    raise();
    activateWindow();
}

void RecordsWindow::roundKept() {
    // A hidden window is read afresh when it is next shown.
    if (!isHidden()) {
        // An open window is refilled at once; since -1 is passed, the set it showed gives way to
        // the last one played.
        reload(-1);
    }
}

void RecordsWindow::closeEvent(QCloseEvent* event) {
    // The place is kept before the base class closes the window.
    runHandler([this] { keepPlace(); });
    QMainWindow::closeEvent(event);
}

void RecordsWindow::keepPlace() const {
    if (setting_) {
        // The corner is the frame's, title bar included, while the size is the inside's: the same
        // pair that placeOnScreen reads back.
        const QRect frame = frameGeometry();
        setting_->writePlace({frame.x(), frame.y(), width(), height()});
    }
}

void RecordsWindow::placeOnScreen(std::optional<RecordsWindowPlace> from) {
    const std::optional<QPoint> corner =
        from ? std::optional<QPoint>(QPoint(from->x, from->y)) : std::nullopt;
    const QScreen* screen = screenFor(*this, corner);
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect();
    QSize size = from ? QSize(from->width, from->height) : kNormalSize;
    if (area.isValid()) {
        // The frame's share, as the window system drew it the last time it was shown, or
        // a title bar and borders before that.
        QSize frame = frameGeometry().size() - this->size();
        if (frame.isEmpty()) {
            // Before the first show the frame geometry equals the window's own, so the difference
            // is empty and a guess is used instead: 8 pixels of borders and the style's title bar
            // height plus 4.
            frame = QSize(8, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4);
        }
        const QSize most(static_cast<int>(area.width() * kMostOfTheScreen),
                         static_cast<int>(area.height() * kMostOfTheScreen));
        // At most 90 % of the available area less the frame, and at least 1 × 1. On a 1920 × 1040
        // area with the guessed frame and a 30-pixel title bar, the bound is 1728 − 8 by 936 − 34,
        // which is 1720 × 902.
        size = size.boundedTo(most - frame).expandedTo(QSize(1, 1));
    }
    resize(size);
    QPoint stored;
    if (corner) {
        // A kept corner is used as it was kept; with neither a corner nor a screen area, the point
        // handed on is (0, 0).
        stored = *corner;
    } else if (area.isValid()) {
        // The first time, in the middle of the game's screen.
        stored = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    moveOntoScreens(*this, stored);
}

void RecordsWindow::reload(int wantedSet) {
    const std::vector<int> sets = records_.setsWithRounds();
    // Refilled from scratch each time; with no sets, the empty state shows and the chooser stays
    // empty, so shownSet gives -1.
    setChooser_->clear();
    if (sets.empty()) {
        pages_->setCurrentWidget(emptyState_);
        return;
    }
    for (const int category : sets) {
        setChooser_->addItem(setName(category), category);
    }
    int shown = wantedSet;
    // A wanted set without rounds, or -1, gives way to the last set played, else to the first; if
    // even that is not listed, std::max picks row 0.
    if (setChooser_->findData(shown) < 0) {
        shown = records_.lastPlayedSet().value_or(sets.front());
    }
    setChooser_->setCurrentIndex(std::max(0, setChooser_->findData(shown)));
    pages_->setCurrentIndex(1);
    showSet(setChooser_->currentData().toInt());
}

void RecordsWindow::chooseRange(int index) {
    // The chooser already shows the new range, which showSet reads through shownRange; the choice
    // is written only after the set has been shown again.
    const auto range = static_cast<RoundsRange>(rangeChooser_->itemData(index).toInt());
    if (shownSet() >= 0) {
        showSet(shownSet());
    }
    if (setting_) {
        setting_->writeRange(roundsRangeKey(range));
    }
}

void RecordsWindow::showSet(int category) {
    // Everything is refilled from the records on each call, with the rounds filtered to the range
    // as of this moment.
    misconverted_->showSet(category);
    std::vector<KeptRound> rounds = roundsInRange(records_.roundsOf(category), shownRange(),
                                                  QDateTime::currentMSecsSinceEpoch());
    chart_->setRounds(rounds);
    // One summary string serves as the label's text, its accessible name and the chart's
    // description.
    const QString glance = atAGlance(roundsAtAGlance(rounds));
    summary_->setText(glance);
    summary_->setAccessibleName(glance);
    chart_->setAccessibleDescription(glance);
    // Moved into the model last, after the chart and the summary have read it.
    rounds_->setRounds(std::move(rounds));
    // Newest first on every refill, whatever column the player sorted by before.
    roundsTable_->sortByColumn(RoundsTableModel::StartedAt, Qt::DescendingOrder);
    showWeakest(category);
    // Only after both tables are filled, since their widths come from what they show.
    fitColumns();
}

void RecordsWindow::showWeakest(int category) {
    const std::vector<WeakPhrase> weakest =
        weakestPhrases(records_.answersOf(category, kAnswersToRank), readingOf_);
    // Setting the row count drops old rows, and setItem replaces each cell, so nothing from the
    // previous set remains.
    weakestTable_->setRowCount(static_cast<int>(weakest.size()));
    for (int row = 0; row < static_cast<int>(weakest.size()); ++row) {
        const WeakPhrase& phrase = weakest[static_cast<std::size_t>(row)];
        // The medians of kana entry and conversion, in seconds, over its composed answers.
        const auto seconds = [](const std::optional<double>& median) {
            // An absent median shows as a dash.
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

void RecordsWindow::fitColumns() {
    // The rounds' columns as wide as what they show; the table no wider than its columns, so
    // that what width is left goes to the weakest phrases' own column.
    roundsTable_->resizeColumnsToContents();
    const int frame = 2 * roundsTable_->frameWidth();
    const int scrollBar = roundsTable_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for the vertical scroll bar is reserved whether or not it shows, so a scroll bar that
    // appears does not cover a column.
    roundsTable_->setFixedWidth(roundsTable_->horizontalHeader()->length() + frame + scrollBar);

    QHeaderView* header = weakestTable_->horizontalHeader();
    // Public as an item view's, protected as a table's.
    const QAbstractItemView& view = *weakestTable_;
    const int most =
        weakestTable_->fontMetrics().horizontalAdvance(QString(kPhraseCharacters, QChar(0x3042)));
    // The phrase column wants the wider of its contents and its header, capped at that width; the
    // other columns want theirs in full. With word wrap off, longer phrases are then elided.
    int width = std::min(most, std::max(view.sizeHintForColumn(0), header->sectionSizeHint(0)));
    for (int column = 1; column < weakestTable_->columnCount(); ++column) {
        width += std::max(view.sizeHintForColumn(column), header->sectionSizeHint(column));
    }
    // A least width, not a fixed one: a wider window still stretches the phrase column.
    weakestTable_->setMinimumWidth(width + 2 * weakestTable_->frameWidth() +
                                   weakestTable_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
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
    // The whole CSV is built in memory before the file is opened.
    writeRecordsCsv(records_, csv);
    // Written whole or not at all: a file that was there stays as it was until the new one
    // has been written out in full.
    QSaveFile file(path);
    const std::string text = csv.str();
    // Qt words its reason in English only; the system's own is what the failed call left.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        // Saved at once, before building the message can change it; the system's wording is used
        // when reasonOfErrno accepts the value, and Qt's error string otherwise.
        const int failure = errno;
        // The exception leaves exportCsv with the path written in the platform's own separators.
        throw std::runtime_error(
            QDir::toNativeSeparators(path).toStdString() + " に書き込めません: " +
            (reasonOfErrno(failure) ? errnoReasonText(failure)
                                    : otherReasonText(file.errorString().toStdString())));
    }
}

}  // namespace vesprill
