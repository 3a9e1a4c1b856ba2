// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/rounds_chart.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItemGroup>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "records/date_labels.h"
#include "records/word_ticks.h"

namespace vesprill {

namespace {

// Below this many pixels a point each, points run together.
constexpr int kPixelsAPoint = 6;
// Room left between two dates under the axis.
constexpr qreal kLabelSpacing = 14;
// What the plot area leaves of the view's width for the axes' labels, before it is laid out.
constexpr int kAxesWidth = 70;

// Four colours apart from each other and from the chart's grey grid, each a series' own.
const QColor kBestColour(0x1f, 0x6f, 0xc4);       // a point's words, or a period's best
const QColor kMeanColour(0x3a, 0xa0, 0x4a);       // a period's mean
const QColor kBestSoFarColour(0xd9, 0x3a, 0x1e);  // the best so far
const QColor kAverageColour(0x8e, 0x5c, 0xb8);    // the mean of the last ten points
// And the seconds' two, apart from each other and from the words' colours.
const QColor kKanaColour(0x0e, 0x93, 0x9a);
const QColor kConversionColour(0xe0, 0x8a, 0x00);

enum class Marker { Circle, Square, Diamond };

// A marker drawn from a picture at each point rather than as an item of its own: thousands
// of points then take milliseconds, not a visible wait. Drawn large, so that it is sharp when
// shrunk to a marker on any screen.
QImage markerPicture(const QColor& colour, qreal markerSize, Marker shape) {
    const int side = static_cast<int>(markerSize * 4);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const qreal s = side;
    switch (shape) {
        case Marker::Circle:
            painter.drawEllipse(QRectF(0, 0, s, s));
            break;
        case Marker::Square:
            painter.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
            break;
        case Marker::Diamond:
            painter.drawPolygon(QPolygonF(
                {QPointF(s / 2, 0), QPointF(s, s / 2), QPointF(s / 2, s), QPointF(0, s / 2)}));
            break;
    }
    return image;
}

QString groupName(ChartGrouping grouping) {
    switch (grouping) {
        case ChartGrouping::Days:
            return QStringLiteral("日ごと");
        case ChartGrouping::Weeks:
            return QStringLiteral("週ごと");
        default:
            return QStringLiteral("月ごと");
    }
}

QString orderTitle(ChartGrouping grouping) {
    switch (grouping) {
        case ChartGrouping::Rounds:
            return QStringLiteral("回（日付はその日の最初の回）");
        case ChartGrouping::Days:
            return QStringLiteral("日");
        case ChartGrouping::Weeks:
            return QStringLiteral("週");
        default:
            return QStringLiteral("月");
    }
}

}  // namespace

RoundsChart::RoundsChart(QWidget* parent)
    : QChartView(parent),
      bests_(new QScatterSeries),
      means_(new QScatterSeries),
      bestSoFar_(new QLineSeries),
      movingAverage_(new QLineSeries),
      kana_(new QScatterSeries),
      conversion_(new QScatterSeries),
      order_(new QValueAxis),
      words_(new QValueAxis),
      wordsTitle_(nullptr),
      dates_(nullptr) {
    setObjectName("roundsChart");
    setRenderHint(QPainter::Antialiasing);
    // Nothing in it takes keys: the summary above it says what it shows.
    setFocusPolicy(Qt::NoFocus);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    bests_->setMarkerSize(8);
    bests_->setColor(kBestColour);
    bests_->setBorderColor(kBestColour);
    bests_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    means_->setMarkerSize(6);
    means_->setColor(kMeanColour);
    means_->setBorderColor(kMeanColour);
    means_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    bests_->setLightMarker(markerPicture(kBestColour, bests_->markerSize(), Marker::Circle));
    means_->setLightMarker(markerPicture(kMeanColour, means_->markerSize(), Marker::Square));
    const struct {
        QScatterSeries* series;
        QColor colour;
        QScatterSeries::MarkerShape shape;
        Marker marker;
        const char* name;
    } seconds[] = {
        {kana_, kKanaColour, QScatterSeries::MarkerShapeCircle, Marker::Circle, "かな入力"},
        {conversion_, kConversionColour, QScatterSeries::MarkerShapeRectangle, Marker::Diamond,
         "変換"},
    };
    for (const auto& series : seconds) {
        series.series->setMarkerSize(7);
        series.series->setColor(series.colour);
        series.series->setBorderColor(series.colour);
        series.series->setMarkerShape(series.shape);
        series.series->setLightMarker(markerPicture(series.colour, 7, series.marker));
        series.series->setName(QString::fromUtf8(series.name));
        series.series->setVisible(false);
    }
    QPen bestPen(kBestSoFarColour, 2.5);
    bestPen.setJoinStyle(Qt::MiterJoin);
    bestSoFar_->setPen(bestPen);
    movingAverage_->setPen(QPen(kAverageColour, 1.5));
    bestSoFar_->setName(QStringLiteral("それまでの最高"));
    movingAverage_->setName(QStringLiteral("直近 10 点の平均"));
    // Drawn in this order: a period's best over its mean, the lines over both.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{means_, bests_, movingAverage_,
                                                               bestSoFar_, kana_, conversion_}) {
        chart->addSeries(series);
    }

    // The axis's own labels keep their row free for the dates, drawn there in their place.
    order_->setLabelsBrush(Qt::transparent);
    order_->setLabelFormat(QStringLiteral("%d"));
    order_->setTickCount(2);
    order_->setGridLineVisible(false);
    order_->setTitleText(orderTitle(ChartGrouping::Rounds));
    // Qt Charts reads the format as Latin-1: no unit in it.
    words_->setLabelFormat(QStringLiteral("%d"));
    // A vertical axis's own title is drawn turned on its side; this one stands upright above
    // the axis instead, as Japanese is read.
    words_->setTitleVisible(false);
    chart->addAxis(order_, Qt::AlignBottom);
    chart->addAxis(words_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(order_);
        series->attachAxis(words_);
    }
    wordsTitle_ = new QGraphicsSimpleTextItem(QStringLiteral("語数"), chart);
    wordsTitle_->setFont(words_->labelsFont());
    const qreal titleHeight = QFontMetricsF(wordsTitle_->font()).height();
    chart->setMargins(QMargins(4, static_cast<int>(std::ceil(titleHeight)) + 4, 8, 4));
    dates_ = new QGraphicsItemGroup(chart);
    connect(chart, &QChart::plotAreaChanged, this, [this] { placeLabels(); });

    // The view comes with a chart of its own, which setChart lets go of rather than deletes.
    QChart* original = QChartView::chart();
    setChart(chart);
    delete original;
    plot();
}

qreal RoundsChart::plotWidth() const {
    const qreal laidOut = chart()->plotArea().width();
    return laidOut > 0 ? laidOut : std::max(1, width() - kAxesWidth);
}

std::size_t RoundsChart::room() const {
    return static_cast<std::size_t>(std::max(1.0, plotWidth() / kPixelsAPoint));
}

void RoundsChart::setRounds(const std::vector<KeptRound>& rounds) {
    rounds_ = rounds;
    plot();
}

void RoundsChart::setMeasure(ChartMeasure measure) {
    measure_ = measure;
    plot();
}

void RoundsChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    // The same rounds may now be too many, or few enough, for the grouping they have; the
    // dates may have more room, or less.
    if (chartGrouping(rounds_, room()) != grouping_) {
        plot();
    } else {
        labelDates();
    }
}

int RoundsChart::pointCount() const {
    return static_cast<int>(points_.size());
}

QStringList RoundsChart::dateLabels() const {
    QStringList labels;
    for (const DateLabel& label : dateLabels_) {
        labels << QString::fromStdString(label.text);
    }
    return labels;
}

QStringList RoundsChart::legendNames() const {
    QStringList names;
    for (const QLegendMarker* marker : chart()->legend()->markers()) {
        if (marker->isVisible()) {
            names << marker->label();
        }
    }
    return names;
}

QList<qreal> RoundsChart::wordTicks() const {
    QList<qreal> ticks;
    const qreal step = (words_->max() - words_->min()) / (words_->tickCount() - 1);
    for (int i = 0; i < words_->tickCount(); ++i) {
        ticks << words_->min() + i * step;
    }
    return ticks;
}

void RoundsChart::plot() {
    grouping_ = chartGrouping(rounds_, room());
    points_ = chartPoints(rounds_, grouping_);
    const bool grouped = grouping_ != ChartGrouping::Rounds;
    bests_->setName(grouped ? groupName(grouping_) + QStringLiteral("の最高")
                            : QStringLiteral("回ごとの語数"));
    means_->setName(groupName(grouping_) + QStringLiteral("の平均"));
    const bool words = measure_ == ChartMeasure::Words;
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{bests_, movingAverage_, bestSoFar_}) {
        series->setVisible(words);
    }
    means_->setVisible(words && grouped);
    kana_->setVisible(!words);
    conversion_->setVisible(!words);
    const QString suffix =
        grouped ? QStringLiteral("（%1の平均）").arg(groupName(grouping_)) : QString();
    kana_->setName(QStringLiteral("かな入力") + suffix);
    conversion_->setName(QStringLiteral("変換") + suffix);
    order_->setTitleText(orderTitle(grouping_));
    wordsTitle_->setText(words ? QStringLiteral("語数") : QStringLiteral("秒"));

    QList<QPointF> bests, means, average, bestSoFar, kana, conversion;
    double mostSeconds = 0;
    bests.reserve(static_cast<qsizetype>(points_.size()));
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const ChartPoint& point = points_[i];
        const auto at = static_cast<qreal>(i);
        bests << QPointF(at, point.words);
        means << QPointF(at, point.meanWords);
        average << QPointF(at, point.movingAverage);
        if (point.kanaSeconds && point.conversionSeconds) {
            kana << QPointF(at, *point.kanaSeconds);
            conversion << QPointF(at, *point.conversionSeconds);
            mostSeconds = std::max({mostSeconds, *point.kanaSeconds, *point.conversionSeconds});
        }
        // A step at the left edge of the point that raised it, level across every point that
        // did not.
        if (i == 0 || point.bestSoFar != points_[i - 1].bestSoFar) {
            if (i > 0) {
                bestSoFar << QPointF(at - 0.5, points_[i - 1].bestSoFar);
            }
            bestSoFar << QPointF(at - 0.5, point.bestSoFar);
        }
    }
    if (!points_.empty()) {
        bestSoFar << QPointF(static_cast<qreal>(points_.size()) - 0.5, points_.back().bestSoFar);
    }
    bests_->replace(bests);
    means_->replace(grouped ? means : QList<QPointF>());
    movingAverage_->replace(average);
    bestSoFar_->replace(bestSoFar);
    kana_->replace(words ? QList<QPointF>() : kana);
    conversion_->replace(words ? QList<QPointF>() : conversion);

    const WordTicks ticks =
        vesprill::wordTicks(words ? (points_.empty() ? 0 : points_.back().bestSoFar)
                                  : static_cast<int>(std::floor(mostSeconds)));
    words_->setRange(0, ticks.top);
    words_->setTickCount(ticks.count());
    order_->setRange(-0.5, std::max<qreal>(0.5, static_cast<qreal>(points_.size()) - 0.5));
    labelDates();
}

void RoundsChart::labelDates() {
    dateLabels_.clear();
    if (!points_.empty()) {
        const QFontMetricsF metrics(order_->labelsFont());
        const auto width = [&metrics](const std::string& text) {
            return metrics.horizontalAdvance(QString::fromStdString(text));
        };
        const qreal pointWidth = plotWidth() / static_cast<qreal>(points_.size());
        dateLabels_ = vesprill::dateLabels(points_, pointWidth, width, kLabelSpacing);
    }
    placeLabels();
}

void RoundsChart::placeLabels() {
    const QRectF area = chart()->plotArea();
    const QRectF title = wordsTitle_->boundingRect();
    // Above the axis's labels, its right edge at the axis line.
    wordsTitle_->setPos(area.left() - title.width() + 4, area.top() - title.height() - 4);

    for (QGraphicsItem* item : dates_->childItems()) {
        dates_->removeFromGroup(item);
        delete item;
    }
    if (points_.empty() || area.isEmpty()) {
        return;
    }
    const qreal pointWidth = area.width() / static_cast<qreal>(points_.size());
    const QPen tickPen(order_->linePen().color(), 1);
    for (const DateLabel& label : dateLabels_) {
        const qreal x = area.left() + (static_cast<qreal>(label.point) + 0.5) * pointWidth;
        auto* tick = new QGraphicsLineItem(x, area.bottom(), x, area.bottom() + 4);
        tick->setPen(tickPen);
        dates_->addToGroup(tick);
        auto* text = new QGraphicsSimpleTextItem(QString::fromStdString(label.text));
        text->setFont(order_->labelsFont());
        text->setBrush(words_->labelsBrush());
        const qreal width = text->boundingRect().width();
        // Kept within the chart at both ends.
        const qreal left = std::clamp(x - width / 2, chart()->rect().left() + 2,
                                      chart()->rect().right() - width - 2);
        text->setPos(left, area.bottom() + 5);
        dates_->addToGroup(text);
    }
}

}  // namespace vesprill
