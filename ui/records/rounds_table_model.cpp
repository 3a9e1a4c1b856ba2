// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/rounds_table_model.h"

#include <QDateTime>

namespace vesprill {

RoundsTableModel::RoundsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The vector is taken by value and moved in. The reset brackets make every attached view and proxy
// drop its indexes and read all rows again, because both the number and the order of rows may
// change.
void RoundsTableModel::setRounds(std::vector<KeptRound> rounds) {
    beginResetModel();
    rounds_ = std::move(rounds);
    endResetModel();
}

int RoundsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows, so a valid parent gets zero and views
    // never descend into a row.
    return parent.isValid() ? 0 : static_cast<int>(rounds_.size());
}

int RoundsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

namespace {

// Alignment is answered before the breakdown check, so a "—" cell lines up with the numbers in its
// column. Any role other than alignment, display and user gets an empty QVariant.
QVariant breakdownData(const KeptRound& round, int column, int role) {
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::UserRole) {
        return {};
    }
    if (!round.breakdown) {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("—")) : QVariant(qint64{-1});
    }
    // Any column other than KanaSeconds reads the conversion time, so this helper must only be
    // called for the two breakdown columns.
    const qint64 milliseconds = column == RoundsTableModel::KanaSeconds
                                    ? round.breakdown->kanaMilliseconds
                                    : round.breakdown->conversionMilliseconds;
    if (role == Qt::UserRole) {
        return milliseconds;
    }
    // Milliseconds are shown as seconds with one decimal place, so 12345 becomes "12.3".
    return QString::number(static_cast<double>(milliseconds) / 1000.0, 'f', 1);
}

}  // namespace

QVariant RoundsTableModel::data(const QModelIndex& index, int role) const {
    // Rejects an index that is stale, for example one from before a reset to fewer rounds.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const KeptRound& round = rounds_[static_cast<std::size_t>(index.row())];
    if (index.column() == KanaSeconds || index.column() == ConversionSeconds) {
        return breakdownData(round, index.column(), role);
    }
    // Misses is reached through default: the breakdown columns have already returned, so it is the
    // only column left without a case.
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
            // StartedAt gives its epoch milliseconds here, so dates sort in time order rather than
            // by their formatted text.
            return value(index.column());
        case Qt::DisplayRole:
            if (index.column() == StartedAt) {
                // Local time, as the player lived it.
                return QDateTime::fromMSecsSinceEpoch(round.startedAtMilliseconds)
                    .toString(QStringLiteral("yyyy/MM/dd HH:mm"));
            }
            return QString::number(value(index.column()));
        case Qt::TextAlignmentRole:
            // Dates are aligned left and numbers right, so the digits of each numeric column line
            // up.
            return QVariant::fromValue(index.column() == StartedAt
                                           ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        default:
            return {};
    }
}

QVariant RoundsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and any role other than display fall back to the base class defaults.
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
        case KanaSeconds:
            return QStringLiteral("かな");
        case ConversionSeconds:
            return QStringLiteral("変換");
        default:
            return {};
    }
}

}  // namespace vesprill
