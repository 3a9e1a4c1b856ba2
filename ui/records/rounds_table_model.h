// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "records/round_records.h"

namespace vesprill {

// A set's rounds for the records window's table: 日時, 語, 文字/分, ミス, then the seconds of
// かな entry and 変換, shown as — for a round with no breakdown. Each column sorts by its value
// (Qt::UserRole), not by its text; a round with no breakdown sorts before any other.
class RoundsTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        StartedAt,
        Words,
        CharactersPerMinute,
        Misses,
        KanaSeconds,
        ConversionSeconds,
        ColumnCount
    };

    explicit RoundsTableModel(QObject* parent = nullptr);

    void setRounds(std::vector<KeptRound> rounds);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<KeptRound> rounds_;
};

}  // namespace vesprill
