// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/round_result_panel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include "ui/window_fonts.h"

namespace vesprill {

namespace {

constexpr int kHeadlinePixels = 26;
constexpr int kLinePixels = 20;
constexpr int kLineGap = 8;

// Every line is bold and uses the window's font families at the given pixel size.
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
    // The joined text is the only store of the lines; layout and paintEvent split it again on
    // '\n'.
    const QString joined = shown.join(QLatin1Char('\n'));
    setText(joined);
    setAccessibleName(joined);
    show();
    update();
}

RoundResultPanel::Layout RoundResultPanel::layout() const {
    const QStringList lines = text().split(QLatin1Char('\n'));
    Layout laid;
    // A tenth smaller at a time until every line fits, from the usual size down to half.
    for (int tenths = 10; tenths >= 5; --tenths) {
        laid.headline = resultFont(kHeadlinePixels * tenths / 10);
        laid.rest = resultFont(kLinePixels * tenths / 10);
        const int gap = kLineGap * tenths / 10;
        laid.bounds.clear();
        int height = 0;
        int widest = 0;
        // height adds each line's height plus one gap between each pair of lines; widest keeps the
        // longest advance.
        for (int i = 0; i < lines.size(); ++i) {
            const QFontMetrics metrics(i == 0 ? laid.headline : laid.rest);
            height += metrics.height() + (i > 0 ? gap : 0);
            widest = std::max(widest, metrics.horizontalAdvance(lines[i]));
        }
        // The block of lines is centred vertically. When it is taller than the panel, top goes
        // negative.
        int top = (this->height() - height) / 2;
        for (int i = 0; i < lines.size(); ++i) {
            const QFontMetrics metrics(i == 0 ? laid.headline : laid.rest);
            const int advance = metrics.horizontalAdvance(lines[i]);
            laid.bounds << QRect((width() - advance) / 2, top, advance, metrics.height());
            top += metrics.height() + gap;
        }
        // If even half size does not fit, the loop ends and the half-size layout is returned,
        // overflowing.
        if (height <= this->height() && widest <= width()) {
            break;
        }
    }
    return laid;
}

QList<QRect> RoundResultPanel::lineBounds() const {
    return layout().bounds;
}

void RoundResultPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Dark enough for white text on the lightest banner, light enough to show which set it was.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
    const QStringList lines = text().split(QLatin1Char('\n'));
    const Layout laid = layout();
    painter.setPen(Qt::white);
    // laid.bounds has exactly one rect per line, because layout splits the same text.
    for (int i = 0; i < lines.size(); ++i) {
        painter.setFont(i == 0 ? laid.headline : laid.rest);
        const QRect& bounds = laid.bounds[i];
        // Each line is centred across the full width inside its row, which gives the same
        // horizontal place as its bounds rect.
        painter.drawText(QRect(0, bounds.top(), width(), bounds.height()), Qt::AlignCenter,
                         lines[i]);
    }
}

}  // namespace vesprill
