// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>
#include <string>
#include <vector>

namespace vesprill {

// How the round just ended went, over its set's banner: the picture dimmed behind lines that
// read at a glance, the first larger. To a screen reader it is one label, whose name is the
// lines joined by line breaks.
class RoundResultPanel : public QLabel {
    Q_OBJECT

  public:
    explicit RoundResultPanel(QWidget* parent);

    void showLines(const std::vector<std::string>& lines);
    // Where each line's text is drawn. Lines too many or too long for the panel at their
    // usual size are drawn smaller, all alike, so that every line stays whole.
    QList<QRect> lineBounds() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Layout {
        QFont headline;
        QFont rest;
        QList<QRect> bounds;
    };
    Layout layout() const;
};

}  // namespace vesprill
