// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>
#include <QStringList>
#include <vector>

#include "records/chart_points.h"
#include "records/date_labels.h"
#include "records/round_records.h"

class QGraphicsItemGroup;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace vesprill {

// What the chart plots against the rounds: their words, or the seconds of kana entry and of
// conversion that the input method's composition took in each.
enum class ChartMeasure { Words, KanaAndConversion };

// A set's words per round, the rounds in order and evenly spaced, with the date under the
// first round of each day (or week, month or year as the span grows). When the rounds are
// more than the chart has room for, a point for each day's (or week's or month's) best and
// one for its mean. Over them the best so far as a step line, and the mean of the last ten
// points. Or, in the same places, each round's (or period's mean) seconds of kana entry and
// of conversion, for the rounds an input method composed. Drawn as shapes, so a scaled
// screen shows it sharp.
class RoundsChart : public QChartView {
    Q_OBJECT

  public:
    explicit RoundsChart(QWidget* parent = nullptr);

    void setRounds(const std::vector<KeptRound>& rounds);
    void setMeasure(ChartMeasure measure);
    ChartMeasure measure() const { return measure_; }

    // What is plotted, as the tests and a screen reader's user would ask it.
    int pointCount() const;
    ChartGrouping grouping() const { return grouping_; }
    QStringList dateLabels() const;
    QStringList legendNames() const;
    QList<qreal> wordTicks() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void plot();
    void labelDates();
    // The dates and the words axis's title go where the plot area now is.
    void placeLabels();
    qreal plotWidth() const;
    std::size_t room() const;

    std::vector<KeptRound> rounds_;
    std::vector<ChartPoint> points_;
    ChartGrouping grouping_ = ChartGrouping::Rounds;
    ChartMeasure measure_ = ChartMeasure::Words;
    QScatterSeries* bests_;
    QScatterSeries* means_;
    QLineSeries* bestSoFar_;
    QLineSeries* movingAverage_;
    QScatterSeries* kana_;
    QScatterSeries* conversion_;
    QValueAxis* order_;
    QValueAxis* words_;
    QGraphicsSimpleTextItem* wordsTitle_;
    // The dates under the axis, drawn by the chart rather than as the axis's labels, which
    // Qt Charts cuts short to an even share of the axis's width whatever room they have.
    QGraphicsItemGroup* dates_;
    std::vector<DateLabel> dateLabels_;
};

}  // namespace vesprill
