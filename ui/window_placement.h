// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vesprill {

// Where a top-level window's frame, stored with its top-left corner at `stored`, opens. A
// corner that leaves some of the title bar (the top `titleBarHeight` pixels of the frame)
// inside the available area of a screen is kept exactly, wherever the rest of the frame
// falls. Otherwise the frame goes to the nearest corner that puts it wholly inside the screen
// closest to it, or to that screen's top-left corner where the frame is larger than the
// screen. With no screen at all, the stored corner is kept.
QPoint placedFrameCorner(QPoint stored, QSize frameSize, int titleBarHeight,
                         const QList<QRect>& availableAreas);

// Moves the window's frame to `stored`, brought onto the screens the application knows of as
// placedFrameCorner says. Before a window is first shown its frame is not yet known: the
// style's title-bar height stands in for it, and the window is placed again from the stored
// corner once the window system tells its real frame, where that gives another corner.
void moveOntoScreens(QWidget& window, QPoint stored);

}  // namespace vesprill
