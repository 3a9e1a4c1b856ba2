#include "ui/banner_pictures.h"

#include <QFile>
#include <array>
#include <stdexcept>

#include "game/phrase_category.h"
#include "ui/jpeg_decoder.h"

namespace vesprill {

namespace {

constexpr std::array<const char*, kAllCategoryCount> kBannerPaths = {
    ":/vesprill/banner_standard_words.jpg",
    ":/vesprill/banner_conversation.jpg",
    ":/vesprill/banner_love_lines.jpg",
    ":/vesprill/banner_own_words.jpg",
};

}  // namespace

QString bannerResourcePath(int category) {
    return QString::fromLatin1(kBannerPaths.at(static_cast<std::size_t>(category)));
}

QImage loadBanner(int category) {
    const QString path = bannerResourcePath(category);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("バナー画像 " + path.toStdString() + " がありません");
    }
    const QByteArray bytes = file.readAll();
    try {
        return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
    } catch (const JpegError& error) {
        throw JpegError("バナー画像 " + path.toStdString() + " を読めません: " + error.what());
    }
}

}  // namespace vesprill
