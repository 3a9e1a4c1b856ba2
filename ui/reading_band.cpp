// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/reading_band.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/window_fonts.h"

namespace vesprill {

namespace {

// Inner padding on every side of the strip: taken twice from the banner's width when fitting the
// font, and added twice to the measured text height.
constexpr int kMargin = 4;
// The same flags measure the text and draw it, so the height measured is the height drawn;
// wrapping anywhere lets a reading with no spaces still break.
constexpr auto kFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWrapAnywhere;

QFont readingFont(int pixels) {
    QFont font = windowFont();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

ReadingBand::ReadingBand(QWidget* parent, const QRect& bannerArea)
    : QLabel(parent), bannerArea_(bannerArea) {
    setObjectName("readingBand");
    setTextFormat(Qt::PlainText);
}

void ReadingBand::showReading(const QString& reading) {
    hint_ = false;
    showLine(reading);
}

void ReadingBand::showHint(const QString& hint) {
    hint_ = true;
    showLine(hint);
}

void ReadingBand::showLine(const QString& reading) {
    const int width = bannerArea_.width() - 2 * kMargin;
    QFont font = readingFont(kPixels);
    // Shrinks one pixel at a time from kPixels and stops at kSmallestPixels even if the line is
    // still too wide; whatever is still too wide then wraps onto more lines.
    while (font.pixelSize() > kSmallestPixels &&
           QFontMetrics(font).horizontalAdvance(reading) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    setFont(font);
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, width, bannerArea_.height()), kFlags, reading);
    // Never taller than the banner. QRect's bottom is top + height − 1, hence the + 1: a banner
    // from y 0 with height 100 and a 30-pixel band puts the band at y 70.
    const int height = std::min(needed.height() + 2 * kMargin, bannerArea_.height());
    setGeometry(bannerArea_.left(), bannerArea_.bottom() + 1 - height, bannerArea_.width(), height);
    setText(reading);
    setAccessibleName(reading);
    show();
    update();
}

void ReadingBand::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // As the round's result does: white reads on the lightest banner, and the set still shows.
    painter.fillRect(rect(), hint_ ? QColor(150, 0, 0, 200) : QColor(0, 0, 0, 150));
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), kFlags, text());
}

}  // namespace vesprill
