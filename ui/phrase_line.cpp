// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/phrase_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include "ui/window_fonts.h"

namespace vesprill {

PhraseLine::PhraseLine(QWidget* parent) : QLabel(parent) {}

void PhraseLine::showPhrase(const QString& phrase) {
    const int width = contentsRect().width();
    const QFont font = phraseFontToFit(phrase, width, kSmallestPixels);
    lineCount_ = QFontMetrics(font).horizontalAdvance(phrase) <= width ? 1 : 2;
    setFont(font);
    setText(phrase);
}

void PhraseLine::paintEvent(QPaintEvent* event) {
    if (lineCount_ == 1) {
        QLabel::paintEvent(event);
        return;
    }
    // Broken where the text allows, or anywhere in a run of letters that allows no break. The
    // lines are a font size apart, so that two fit the 25-pixel band where the font's own
    // spacing would need 26.
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QRect area = contentsRect();
    layout.beginLayout();
    for (int top = area.top();; top += font().pixelSize()) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(area.width());
        line.setPosition(QPointF(area.left(), top));
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, QPointF());
}

}  // namespace vesprill
