#include "ui/window_fonts.h"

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

QFont counterFont() {
    return font({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 48, false);
}

}  // namespace vesprill
