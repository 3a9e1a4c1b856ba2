// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/rounds_chart.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "records/chart_points.h"

namespace vesprill {

namespace {

QImage dot(const QColor& colour, qreal markerSize) {
    const int side = static_cast<int>(markerSize * 4);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, side, side));
    return image;
}

// Below this many pixels a point each, points run together.
constexpr int kPixelsAPoint = 6;
constexpr qint64 kDay = qint64{24} * 60 * 60 * 1000;

}  // namespace

RoundsChart::RoundsChart(QWidget* parent)
    : QChartView(parent),
      points_(new QScatterSeries),
      dayMeans_(new QScatterSeries),
      best_(new QLineSeries),
      movingAverage_(new QLineSeries),
      time_(new QDateTimeAxis),
      words_(new QValueAxis) {
    setObjectName("roundsChart");
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    points_->setMarkerSize(7);
    dayMeans_->setMarkerSize(4);
    best_->setName(QStringLiteral("自己ベスト"));
    movingAverage_->setName(QStringLiteral("直近 10 点の平均"));
    dayMeans_->setName(QStringLiteral("日ごとの平均"));
    // Drawn in this order: a day's best over its mean.
    for (QXYSeries* series :
         std::initializer_list<QXYSeries*>{dayMeans_, points_, best_, movingAverage_}) {
        chart->addSeries(series);
    }
    // A dot drawn from a picture at each point rather than an item of its own: thousands of
    // days then take milliseconds, not a visible wait. Drawn large, so it is sharp when shrunk
    // to a marker on any screen.
    for (QScatterSeries* series : {dayMeans_, points_}) {
        series->setLightMarker(dot(series->color(), series->markerSize()));
    }
    time_->setTitleText(QStringLiteral("日付"));
    words_->setTitleText(QStringLiteral("語数"));
    // Qt Charts reads the format as Latin-1: no unit in it.
    words_->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(time_, Qt::AlignBottom);
    chart->addAxis(words_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time_);
        series->attachAxis(words_);
    }
    // The view comes with a chart of its own, which setChart lets go of rather than deletes.
    QChart* original = QChartView::chart();
    setChart(chart);
    delete original;
}

std::size_t RoundsChart::room() const {
    return static_cast<std::size_t>(std::max(1, width() / kPixelsAPoint));
}

void RoundsChart::setRounds(const std::vector<KeptRound>& rounds) {
    rounds_ = rounds;
    plot();
}

void RoundsChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // The same rounds may now be too many, or few enough, to plot one by one.
    if (!rounds_.empty() && (rounds_.size() <= room()) == byDay_) {
        plot();
    }
}

int RoundsChart::pointCount() const {
    return static_cast<int>(points_->count());
}

void RoundsChart::plot() {
    const std::vector<ChartPoint> plotted = chartPoints(rounds_, room());
    byDay_ = rounds_.size() > room();
    points_->setName(byDay_ ? QStringLiteral("日ごとの最高") : QStringLiteral("回ごとの語数"));
    dayMeans_->setVisible(byDay_);
    QList<QPointF> points, means, average;
    int best = 0;
    for (const ChartPoint& point : plotted) {
        const auto at = static_cast<qreal>(point.atMilliseconds);
        points << QPointF(at, point.words);
        means << QPointF(at, point.meanWords);
        average << QPointF(at, point.movingAverage);
        best = std::max(best, point.words);
    }
    points_->replace(points);
    dayMeans_->replace(byDay_ ? means : QList<QPointF>());
    movingAverage_->replace(average);

    qint64 first =
        plotted.empty() ? QDateTime::currentMSecsSinceEpoch() : plotted.front().atMilliseconds;
    qint64 last = plotted.empty() ? first : plotted.back().atMilliseconds;
    // A single day still spans the axis, with room on both sides.
    first -= kDay / 2;
    last += kDay / 2;
    best_->replace(
        {QPointF(static_cast<qreal>(first), best), QPointF(static_cast<qreal>(last), best)});
    time_->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    time_->setFormat(last - first > 300 * kDay ? QStringLiteral("yyyy/MM")
                                               : QStringLiteral("MM/dd"));
    words_->setRange(0, std::max(5, best + 1));
    words_->applyNiceNumbers();
}

}  // namespace vesprill
