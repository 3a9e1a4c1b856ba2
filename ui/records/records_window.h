// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <utility>

#include "ui/records_view.h"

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

// VESPRILL の記録: a set's rounds over time as a chart and a table, the set's weakest phrases,
// and every round written out as CSV. A window of its own beside the game's, which goes on
// while it is open; closing it only hides it.
class RecordsWindow : public QWidget, public RecordsView {
    Q_OBJECT

  public:
    RecordsWindow(RoundRecords& records, QWidget* parent);

    void present() override;
    void roundKept() override;
    void setReadingLookup(
        const std::function<std::string(const std::string&)>& readingOf) override {
        readingOf_ = readingOf;
    }

    // The set shown, or -1 while there are no records.
    int shownSet() const;

  private:
    void build();
    // Reads the records again and shows the set given, or the one last played when that has
    // no rounds.
    void reload(int wantedSet);
    void showSet(int category);
    void exportCsv();

    RoundRecords& records_;
    std::function<std::string(const std::string&)> readingOf_;
    QStackedWidget* pages_ = nullptr;
    QLabel* noRecords_ = nullptr;
    QComboBox* setChooser_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    RoundsChart* chart_ = nullptr;
    RoundsTableModel* rounds_ = nullptr;
    QSortFilterProxyModel* sortedRounds_ = nullptr;
    QTableView* roundsTable_ = nullptr;
    QLabel* weakestTitle_ = nullptr;
    QTableWidget* weakestTable_ = nullptr;
    MisconvertedPhrasesList* misconverted_ = nullptr;
};

}  // namespace vesprill
