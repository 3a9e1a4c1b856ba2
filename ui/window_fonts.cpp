// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace vesprill {

namespace {

QFont font(const QStringList& families, int pixelHeight, bool bold) {
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    return result;
}

}  // namespace

QFont windowFont() {
    return font({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")}, 12, false);
}

QFont phraseFont() {
    return font({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic")}, 24, true);
}

QFont phraseFontToFit(const QString& text, int width, int smallest) {
    QFont result = phraseFont();
    // Advances do not shrink in proportion to the size (hinting, rounding), so step down.
    for (int size = result.pixelSize(); size >= smallest; --size) {
        result.setPixelSize(size);
        if (QFontMetrics(result).horizontalAdvance(text) <= width) {
            break;
        }
    }
    return result;
}

QFont counterFont() {
    return font({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 48, false);
}

}  // namespace vesprill
