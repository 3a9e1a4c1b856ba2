// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace vesprill {

// The reading of the phrase on the line, in a band across the foot of the banner: white on a
// dark strip, at a size read at a glance and never below 16 pixels; a reading too long for one
// line at that size takes more, the band growing upward. After a wrong answer the hint of
// what differs takes the reading's place, on a red strip. To a screen reader it is one label
// whose name is what it shows.
class ReadingBand : public QLabel {
    Q_OBJECT

  public:
    static constexpr int kPixels = 20;
    static constexpr int kSmallestPixels = 16;

    // Its foot on the foot of the area given, across its width.
    ReadingBand(QWidget* parent, const QRect& bannerArea);

    void showReading(const QString& reading);
    void showHint(const QString& hint);
    bool showsHint() const { return hint_; }
    // The size the reading is drawn at.
    int pixelSize() const { return font().pixelSize(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showLine(const QString& line);

    QRect bannerArea_;
    bool hint_ = false;
};

}  // namespace vesprill
