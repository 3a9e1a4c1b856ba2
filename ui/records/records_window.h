// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <utility>

#include "records/rounds_range.h"
#include "settings/records_window_setting.h"
#include "ui/records_view.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace vesprill {

class RoundRecords;
class MisconvertedPhrasesList;
class RoundsChart;
class RoundsTableModel;

// VESPRILL の記録: a set's rounds in a range of time as a summary, a chart and a table, the
// set's weakest phrases, and every round written out as CSV. A window of its own beside the
// game's, which goes on while it is open; closing it only hides it. Where it was, how large
// and the range it showed are kept in set.ini when a file is given.
class RecordsWindow : public QMainWindow, public RecordsView {
    Q_OBJECT

  public:
    // With no settings file nothing is kept, and the window opens at its normal size.
    RecordsWindow(RoundRecords& records, std::filesystem::path settingsFile, QWidget* parent);
    ~RecordsWindow() override;

    void present() override;
    void roundKept() override;
    void setReadingLookup(
        const std::function<std::string(const std::string&)>& readingOf) override {
        readingOf_ = readingOf;
    }

    // The set shown, or -1 while there are no records.
    int shownSet() const;
    RoundsRange shownRange() const;

    // The size it opens at where the screen has room: a chart and two tables that read.
    static constexpr QSize kNormalSize{760, 600};

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    QWidget* buildEmptyState();
    void addShortcuts();
    // Reads the records again and shows the set given, or the one last played when that has
    // no rounds.
    void reload(int wantedSet);
    void showSet(int category);
    void showWeakest(int category);
    void fitColumns();
    void exportCsv();
    void chooseRange(int index);
    void startAnotherRound();
    // Sized to the screen's available area and brought onto a screen, from where it was kept.
    void placeOnScreen(std::optional<RecordsWindowPlace> from);
    void keepPlace() const;

    RoundRecords& records_;
    std::optional<RecordsWindowSetting> setting_;
    std::function<std::string(const std::string&)> readingOf_;
    QStackedWidget* pages_ = nullptr;
    QWidget* emptyState_ = nullptr;
    QComboBox* setChooser_ = nullptr;
    QComboBox* rangeChooser_ = nullptr;
    QComboBox* measureChooser_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* summary_ = nullptr;
    RoundsChart* chart_ = nullptr;
    RoundsTableModel* rounds_ = nullptr;
    QSortFilterProxyModel* sortedRounds_ = nullptr;
    QTableView* roundsTable_ = nullptr;
    QLabel* weakestTitle_ = nullptr;
    QTableWidget* weakestTable_ = nullptr;
    MisconvertedPhrasesList* misconverted_ = nullptr;
};

}  // namespace vesprill
