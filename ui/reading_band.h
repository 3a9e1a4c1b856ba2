// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace vesprill {

// The reading of the phrase on the line, in a band across the foot of the banner: white on a
// dark strip, at a size read at a glance and never below 16 pixels; a reading too long for one
// line at that size takes more, the band growing upward. To a screen reader it is a label
// whose name is the reading.
class ReadingBand : public QLabel {
    Q_OBJECT

  public:
    static constexpr int kPixels = 20;
    static constexpr int kSmallestPixels = 16;

    // Its foot on the foot of the area given, across its width.
    ReadingBand(QWidget* parent, const QRect& bannerArea);

    void showReading(const QString& reading);
    // The size the reading is drawn at.
    int pixelSize() const { return font().pixelSize(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect bannerArea_;
};

}  // namespace vesprill
