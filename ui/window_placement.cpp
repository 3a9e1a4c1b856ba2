// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace vesprill {

namespace {

// How far apart two rectangles are, squared; 0 when they touch or overlap. 64 bits, since
// stored corners may lie anywhere in the int range.
long long squaredDistance(const QRect& a, const QRect& b) {
    const long long dx = std::max({0LL, static_cast<long long>(b.left()) - a.right(),
                                   static_cast<long long>(a.left()) - b.right()});
    const long long dy = std::max({0LL, static_cast<long long>(b.top()) - a.bottom(),
                                   static_cast<long long>(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

// The frame at `corner`, its far edges held within the int range.
QRect frameAt(QPoint corner, QSize size) {
    const auto far = [](int from, int length) {
        return static_cast<int>(std::min<long long>(static_cast<long long>(from) + length - 1,
                                                    std::numeric_limits<int>::max()));
    };
    return QRect(QPoint(corner.x(), corner.y()),
                 QPoint(far(corner.x(), size.width()), far(corner.y(), size.height())));
}

// The start nearest to `from` that keeps `length` within [low, low + room); `low` where it
// does not fit.
int fitted(int from, int length, int low, int room) {
    const long long high = static_cast<long long>(low) + room - length;
    return static_cast<int>(std::max<long long>(low, std::min<long long>(from, high)));
}

QList<QRect> availableAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

// The window system tells a window its frame only once it is shown.
bool frameKnown(const QWidget& window) {
    return window.geometry().top() > window.frameGeometry().top();
}

QPoint placedCorner(const QWidget& window, QPoint stored) {
    const QRect frame = window.frameGeometry();
    QSize frameSize = frame.size();
    int titleBarHeight = window.geometry().top() - frame.top();
    if (!frameKnown(window)) {
        titleBarHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
        frameSize.rheight() += titleBarHeight;
    }
    return placedFrameCorner(stored, frameSize, titleBarHeight, availableAreas());
}

// A window placed from an estimate of its frame is placed again once the window system has
// told the real frame, where the two give different corners: the estimate leaves the frame's
// borders out, and its title bar need not be as tall as the real one.
class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget& window, QPoint stored, QPoint estimated)
        : QObject(&window), window_(window), stored_(stored), estimated_(estimated) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &window_ && (type == QEvent::Show || type == QEvent::Move) &&
            frameKnown(window_)) {
            window_.removeEventFilter(this);
            const QPoint corner = placedCorner(window_, stored_);
            if (corner != estimated_) {
                window_.move(corner);
            }
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QPoint stored_;
    QPoint estimated_;
};

}  // namespace

QPoint placedFrameCorner(QPoint stored, QSize frameSize, int titleBarHeight,
                         const QList<QRect>& availableAreas) {
    const QRect titleBar = frameAt(stored, QSize(frameSize.width(), titleBarHeight));
    const QRect frame = frameAt(stored, frameSize);
    const QRect* closest = nullptr;
    long long closestDistance = std::numeric_limits<long long>::max();
    for (const QRect& area : availableAreas) {
        if (area.intersects(titleBar)) {
            return stored;
        }
        const long long distance = squaredDistance(area, frame);
        if (distance < closestDistance) {
            closest = &area;
            closestDistance = distance;
        }
    }
    if (closest == nullptr) {
        return stored;
    }
    return QPoint(fitted(stored.x(), frameSize.width(), closest->left(), closest->width()),
                  fitted(stored.y(), frameSize.height(), closest->top(), closest->height()));
}

void moveOntoScreens(QWidget& window, QPoint stored) {
    const QPoint corner = placedCorner(window, stored);
    window.move(corner);
    if (!frameKnown(window)) {
        new FrameWatch(window, stored, corner);
    }
}

}  // namespace vesprill
