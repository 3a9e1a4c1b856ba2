// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/rounds_table_model.h"

#include <QDateTime>

namespace vesprill {

RoundsTableModel::RoundsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void RoundsTableModel::setRounds(std::vector<KeptRound> rounds) {
    beginResetModel();
    rounds_ = std::move(rounds);
    endResetModel();
}

int RoundsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
}

int RoundsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoundsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const KeptRound& round = rounds_[static_cast<std::size_t>(index.row())];
    const auto value = [&round](int column) -> qint64 {
        switch (column) {
            case StartedAt:
                return round.startedAtMilliseconds;
            case Words:
                return round.words;
            case CharactersPerMinute:
                return round.charactersPerMinute;
            default:
                return round.misses;
        }
    };
    switch (role) {
        case Qt::UserRole:
            return value(index.column());
        case Qt::DisplayRole:
            if (index.column() == StartedAt) {
                // Local time, as the player lived it.
                return QDateTime::fromMSecsSinceEpoch(round.startedAtMilliseconds)
                    .toString(QStringLiteral("yyyy/MM/dd HH:mm"));
            }
            return QString::number(value(index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(index.column() == StartedAt
                                           ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
    }
}

QVariant RoundsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case StartedAt:
            return QStringLiteral("日時");
        case Words:
            return QStringLiteral("語");
        case CharactersPerMinute:
            return QStringLiteral("文字/分");
        case Misses:
            return QStringLiteral("ミス");
        default:
            return {};
    }
}

}  // namespace vesprill
