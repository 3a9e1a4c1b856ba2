#pragma once

#include <QImage>
#include <QString>

namespace vesprill {

// The compiled-in banner of a phrase category (0 to 3), decoded by libjpeg.
QString bannerResourcePath(int category);
QImage loadBanner(int category);

}  // namespace vesprill
