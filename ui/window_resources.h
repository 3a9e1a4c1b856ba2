#pragma once

#include <QString>

namespace vesprill {

// The banners and the icon are compiled into the ui library; a static library drops a resource
// that nothing refers to, so everything that reads one calls this first.
void initWindowResources();

inline const QString kIconResourcePath = QStringLiteral(":/vesprill/vesprill_icon.png");

}  // namespace vesprill
