// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace vesprill {

// The compiled-in banner of a phrase category (0 to 3), decoded by libjpeg: drawn for
// screens at 100 % (scale 1, 400 x 150) and at 200 % (scale 2, 800 x 300).
QString bannerResourcePath(int category, int scale = 1);
QImage loadBanner(int category, int scale = 1);

}  // namespace vesprill
