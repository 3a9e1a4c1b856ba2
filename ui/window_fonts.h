// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace vesprill {

// The faces the window was designed with come first; where they are missing, fontconfig
// would otherwise pick any face, so the metric-alike free faces are named after them.
QFont windowFont();   // "ＭＳ Ｐゴシック", 12 pixels
QFont phraseFont();   // "MS UI Gothic", 24 pixels, bold
QFont counterFont();  // "Arial", 48 pixels

// The phrase font, made smaller only as far as it takes for text to fit in width pixels, and
// never below smallest pixels.
QFont phraseFontToFit(const QString& text, int width, int smallest);

}  // namespace vesprill
