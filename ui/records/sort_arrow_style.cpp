// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/records/sort_arrow_style.h"

#include <QStyleOptionHeader>

namespace vesprill {

SortArrowStyle::SortArrowStyle() : QProxyStyle() {}

void SortArrowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    // qstyleoption_cast returns null for an option that is not a header option. That case, any
    // other element and a header with no sort indicator all pass to the wrapped style unchanged.
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != PE_IndicatorHeaderArrow || header == nullptr ||
        header->sortIndicator == QStyleOptionHeader::None) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The swapped arrow is drawn from a copy, so the caller's option is left as it was.
    QStyleOptionHeader turned = *header;
    turned.sortIndicator = header->sortIndicator == QStyleOptionHeader::SortUp
                               ? QStyleOptionHeader::SortDown
                               : QStyleOptionHeader::SortUp;
    QProxyStyle::drawPrimitive(element, &turned, painter, widget);
}

}  // namespace vesprill
