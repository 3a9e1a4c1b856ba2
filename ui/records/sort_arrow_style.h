// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace vesprill {

// The application's style, but for a column sorted ascending, smallest or oldest first,
// showing ▲ and one sorted descending ▼. Qt's header views hand the style the other arrow
// of each (an ascending column as SortDown), which its styles draw as the arrow pointing
// down: the newest round first would show ▲.
class SortArrowStyle : public QProxyStyle {
    Q_OBJECT

  public:
    SortArrowStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace vesprill
