// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vesprill {

// The banners and the icon are compiled into the ui library; a static library drops a resource
// that nothing refers to, so everything that reads one calls this first.
void initWindowResources();

inline const QString kIconResourcePath = QStringLiteral(":/vesprill/vesprill_icon.png");
// The same design at 64 x 64, for screens scaled to 200 %.
inline const QString kLargeIconResourcePath = QStringLiteral(":/vesprill/vesprill_icon@2x.png");

}  // namespace vesprill
