// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <stdexcept>
#include <string>

namespace vesprill {

// libjpeg's own complaint, as the library words it.
class JpegError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes a whole JPEG held in memory into an RGB picture. Anything libjpeg would only warn
// about, a truncated file above all, is refused as well: a banner cut short would otherwise
// show with its lower part grey.
QImage decodeJpeg(const unsigned char* data, std::size_t size);

}  // namespace vesprill
