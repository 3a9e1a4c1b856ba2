// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/banner_pictures.h"

#include <QFile>
#include <array>
#include <stdexcept>
#include <string>

#include "game/phrase_category.h"
#include "ui/jpeg_decoder.h"

namespace vesprill {

namespace {

// Indexed by category number; each name is the base of the files for both scales.
constexpr std::array<const char*, kAllCategoryCount> kBannerNames = {
    "banner_standard_words", "banner_conversation",  "banner_love_lines",
    "banner_own_words",      "banner_weakest_words",
};

}  // namespace

QString bannerResourcePath(int category, int scale) {
    if (scale != 1 && scale != 2) {
        throw std::invalid_argument("no banner drawn at scale " + std::to_string(scale));
    }
    // at() throws std::out_of_range for a category past the list; a negative category wraps to a
    // huge index and throws the same way.
    const QString name = QString::fromLatin1(kBannerNames.at(static_cast<std::size_t>(category)));
    return scale == 1 ? QStringLiteral(":/vesprill/%1.jpg").arg(name)
                      : QStringLiteral(":/vesprill/%1@%2x.jpg").arg(name).arg(scale);
}

QImage loadBanner(int category, int scale) {
    const QString path = bannerResourcePath(category, scale);
    QFile file(path);
    // A path with no compiled-in resource fails here, as runtime_error rather than JpegError.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("バナー画像 " + path.toStdString() + " がありません");
    }
    const QByteArray bytes = file.readAll();
    try {
        return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
    } catch (const JpegError& error) {
        // Rethrown as JpegError with the resource path added, so callers that catch JpegError
        // still catch it and the message names the file.
        throw JpegError("バナー画像 " + path.toStdString() + " を読めません: " + error.what());
    }
}

}  // namespace vesprill
