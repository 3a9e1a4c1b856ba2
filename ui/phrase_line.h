// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace vesprill {

// The phrase line. A phrase wider than the line is shown whole in a smaller size, never below
// the smallest that reads (12 pixels); one too wide even then is drawn on two lines at that
// size, inside the line's own band. Its text, and so what a screen reader hears, is always
// the phrase as it is to be typed.
class PhraseLine : public QLabel {
    Q_OBJECT

  public:
    static constexpr int kSmallestPixels = 12;

    explicit PhraseLine(QWidget* parent);

    void showPhrase(const QString& phrase);
    // Lines the phrase is drawn on: 1, or 2 for the longest.
    int lineCount() const { return lineCount_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int lineCount_ = 1;
};

}  // namespace vesprill
