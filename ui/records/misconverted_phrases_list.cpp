// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/misconverted_phrases_list.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "records/misconverted_phrases.h"
#include "records/round_records.h"

namespace vesprill {

namespace {

const QString kTitle = QStringLiteral("変換をまちがえやすい単語");

// 汽車 ← 記者 ×3、帰社 ×1
QString line(const MisconvertedPhrase& phrase) {
    // The entries follow phrase.written in its own order; with none, the line is the phrase and
    // the arrow alone.
    QStringList written;
    for (const WrittenInstead& text : phrase.written) {
        written.push_back(
            QStringLiteral("%1 ×%2").arg(QString::fromStdString(text.text)).arg(text.times));
    }
    return QStringLiteral("%1 ← %2").arg(QString::fromStdString(phrase.phrase),
                                         written.join(QStringLiteral("、")));
}

}  // namespace

MisconvertedPhrasesList::MisconvertedPhrasesList(RoundRecords& records, QWidget* parent)
    : QWidget(parent), records_(records) {
    setObjectName("misconvertedPhrases");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(kTitle, this);
    list_ = new QListWidget(this);
    list_->setObjectName("misconvertedList");
    // The list takes the title's text as its name, so a screen reader announces it under that
    // title.
    list_->setAccessibleName(kTitle);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    title_->setBuddy(list_);
    // Five lines in view, the rest a scroll away: 苦手な単語 above it keeps the room it had.
    list_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // Five line spacings, plus the frame on both sides, plus 4 pixels to spare: with 17-pixel
    // spacing and a 1-pixel frame, that is 85 + 2 + 4 = 91.
    list_->setMaximumHeight(5 * list_->fontMetrics().lineSpacing() + 2 * list_->frameWidth() + 4);
    column->addWidget(title_);
    column->addWidget(list_);
}

void MisconvertedPhrasesList::showSet(int category) {
    const std::vector<MisconvertedPhrase> phrases =
        misconvertedPhrases(records_.misconversionsOf(category));
    // Emptied and refilled on every call, in the order misconvertedPhrases gives.
    list_->clear();
    for (const MisconvertedPhrase& phrase : phrases) {
        list_->addItem(line(phrase));
    }
    // A set with no misses keeps an empty list and says so in the title; the plain title comes
    // back for a set that has any.
    title_->setText(phrases.empty() ? kTitle + QStringLiteral("（変換ミスはまだありません）")
                                    : kTitle);
}

}  // namespace vesprill
