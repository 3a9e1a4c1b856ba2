// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChartView>
#include <vector>

#include "records/round_records.h"

class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace vesprill {

// A set's words per round over time: each round a point, or each day one (its best, with the
// day's mean beside it) when the rounds are more than the chart has room for; the
// set's best as a line, and the mean of the last ten points. Drawn as shapes, so a scaled
// screen shows it sharp.
class RoundsChart : public QChartView {
    Q_OBJECT

  public:
    explicit RoundsChart(QWidget* parent = nullptr);

    void setRounds(const std::vector<KeptRound>& rounds);

    // The points plotted: rounds, or days.
    int pointCount() const;
    bool byDay() const { return byDay_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void plot();
    std::size_t room() const;

    std::vector<KeptRound> rounds_;
    bool byDay_ = false;
    QScatterSeries* points_;
    QScatterSeries* dayMeans_;
    QLineSeries* best_;
    QLineSeries* movingAverage_;
    QDateTimeAxis* time_;
    QValueAxis* words_;
};

}  // namespace vesprill
