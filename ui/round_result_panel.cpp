// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/round_result_panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "ui/window_fonts.h"

namespace vesprill {

namespace {

constexpr int kHeadlinePixels = 26;
constexpr int kLinePixels = 20;
constexpr int kLineGap = 8;

QFont resultFont(int pixels) {
    QFont font = windowFont();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

}  // namespace

RoundResultPanel::RoundResultPanel(QWidget* parent) : QLabel(parent) {
    setObjectName("roundResult");
    setTextFormat(Qt::PlainText);
}

void RoundResultPanel::showLines(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) {
        shown << QString::fromStdString(line);
    }
    const QString joined = shown.join(QLatin1Char('\n'));
    setText(joined);
    setAccessibleName(joined);
    show();
    update();
}

void RoundResultPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Dark enough for white text on the lightest banner, light enough to show which set it was.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
    const QStringList lines = text().split(QLatin1Char('\n'));
    const QFont headline = resultFont(kHeadlinePixels);
    const QFont rest = resultFont(kLinePixels);
    int height = 0;
    for (int i = 0; i < lines.size(); ++i) {
        height += QFontMetrics(i == 0 ? headline : rest).height() + (i > 0 ? kLineGap : 0);
    }
    painter.setPen(Qt::white);
    int top = (this->height() - height) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QFont& font = i == 0 ? headline : rest;
        const int lineHeight = QFontMetrics(font).height();
        painter.setFont(font);
        painter.drawText(QRect(0, top, width(), lineHeight), Qt::AlignCenter, lines[i]);
        top += lineHeight + kLineGap;
    }
}

}  // namespace vesprill
