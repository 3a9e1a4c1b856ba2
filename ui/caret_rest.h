// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

namespace vesprill {

// Stops the text caret blinking once the player has left the field alone for a while, as the
// desktop's own toolkits do, and starts it again at the next key, click or focus. A caret
// that blinks on wakes the program twice a second for as long as the window is open.
class CaretRest : public QObject {
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kRestAfter{10000};

    explicit CaretRest(QWidget* field, std::chrono::milliseconds restAfter = kRestAfter);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    bool resting() const { return resting_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void rest();
    void wake();

    QTimer restTimer_;
    // The desktop's blink period, given back on waking.
    int flashTime_ = 0;
    bool resting_ = false;
};

}  // namespace vesprill
