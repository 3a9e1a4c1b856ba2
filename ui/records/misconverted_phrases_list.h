// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace vesprill {

class RoundRecords;

// 変換をまちがえやすい単語: for one set, the phrases the player most often converted to the
// wrong candidate, each with what was written instead and how often (汽車 ← 記者 ×3), at most
// ten. To a screen reader, a list named by its title.
class MisconvertedPhrasesList : public QWidget {
    Q_OBJECT

  public:
    MisconvertedPhrasesList(RoundRecords& records, QWidget* parent);

    // Reads the set's misses afresh.
    void showSet(int category);

  private:
    RoundRecords& records_;
    QLabel* title_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace vesprill
