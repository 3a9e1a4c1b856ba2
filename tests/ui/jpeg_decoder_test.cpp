// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <stdexcept>

#include "ui/banner_pictures.h"
#include "ui/window_resources.h"

namespace vesprill {
namespace {

// Checks the banner pictures built into the program and the JPEG decoder that reads them.
// bannerBytes reads a banner's raw bytes from the resources. factsOf walks the file's marker
// segments for the JFIF density and the frame header, so the first test can check the encoding as
// well as the colours loadBanner decodes. A second test compares each large banner, shrunk, with
// its small one pixel by pixel. The decoder tests feed damaged copies of a real banner and expect
// a JpegError carrying libjpeg's message.
QByteArray bannerBytes(int category, int scale = 1) {
    initWindowResources();
    QFile file(bannerResourcePath(category, scale));
    // If opening fails, the test is marked failed, and readAll of the closed file returns empty
    // bytes that the later checks reject.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QImage decode(const QByteArray& bytes) {
    // Passes the QByteArray's bytes as the unsigned char buffer the decoder takes; a QByteArray's
    // size is never negative, so the cast keeps it.
    return decodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size()));
}

// The frame header and the JFIF density, read straight from the file.
struct JpegFacts {
    bool jfif = false;
    int density = 0;
    int frameMarker = 0;
    int precision = 0;
    int components = 0;
};

// Starts after the two-byte start-of-image marker and hops from segment to segment. Each segment
// is FF, a marker byte, and a big-endian length that counts itself but not the marker, hence at +=
// 2 + length. The walk stops at the first start-of-frame marker (C0 to CF minus C4, C8 and CC,
// which are other kinds of segment) or at a byte that is not FF. A file with no frame marker
// leaves every fact at its zero default.
JpegFacts factsOf(const QByteArray& bytes) {
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); };
    JpegFacts facts;
    qsizetype at = 2;
    while (at + 4 < bytes.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const int length = byte(at + 2) << 8 | byte(at + 3);
        // In an APP0 JFIF segment the identifier takes five bytes from at + 4 and the version two
        // more, so the density unit sits at at + 11 and the horizontal density at at + 12.
        if (marker == 0xE0 && bytes.mid(at + 4, 5) == QByteArray("JFIF", 5)) {
            facts.jfif = byte(at + 11) == 1;  // dots per inch
            facts.density = byte(at + 12) << 8 | byte(at + 13);
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            facts.frameMarker = marker;
            // In the frame header the precision sits at at + 4, followed by height and width of
            // two bytes each, so the component count is at at + 9.
            facts.precision = byte(at + 4);
            facts.components = byte(at + 9);
            break;
        }
        at += 2 + length;
    }
    return facts;
}

struct Banner {
    int category;
    int density;
    QColor ground;
    QColor ink;
};

// Each set's JFIF density at scale 1 and the colours of its background and its lettering.
const Banner kBanners[] = {
    {0, 96, QColor(128, 128, 128), QColor(211, 211, 211)},
    {1, 180, QColor(128, 128, 128), QColor(211, 211, 211)},
    {2, 180, QColor(255, 192, 203), QColor(255, 0, 0)},
    {3, 96, QColor(128, 128, 128), QColor(211, 211, 211)},
};

// Allows up to 12 per channel either way, room for JPEG's rounding of flat colour.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

TEST(BannerPicturesTest, EachIsABaselineJfif400By150InItsColoursAndTwiceThatForScaledScreens) {
    for (const int scale : {1, 2}) {
        for (const Banner& banner : kBanners) {
            SCOPED_TRACE(banner.category);
            SCOPED_TRACE(scale);
            const QByteArray bytes = bannerBytes(banner.category, scale);
            const JpegFacts facts = factsOf(bytes);
            EXPECT_TRUE(facts.jfif);
            // Scale 2 doubles the density, so 96 becomes 192.
            EXPECT_EQ(facts.density, banner.density * scale);
            EXPECT_EQ(facts.frameMarker, 0xC0) << "not baseline";
            EXPECT_EQ(facts.precision, 8);
            EXPECT_EQ(facts.components, 3);

            const QImage image = loadBanner(banner.category, scale);
            ASSERT_EQ(image.size(), QSize(400, 150) * scale);
            // Opposite corners, three pixels in from the edge, must both show the background.
            EXPECT_TRUE(near(image.pixelColor(2, 2), banner.ground));
            EXPECT_TRUE(
                near(image.pixelColor(image.width() - 3, image.height() - 3), banner.ground));
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    inked += near(image.pixelColor(x, y), banner.ink) ? 1 : 0;
                }
            }
            // Needs at least 2000 pixels in the lettering colour at scale 1, and four times as
            // many at scale 2, whose area is four times as large.
            EXPECT_GT(inked, 2000 * scale * scale) << "the word is missing";
        }
    }
}

// The large picture is the small one drawn finer, not another word nor another place: shrunk
// to the small size it differs from it only along the strokes' edges, about 4 % of the
// pixels (the fonts' outlines are fitted to each size), where another word differs in 17 %.
TEST(BannerPicturesTest, LargePictureShowsTheSameWordInTheSamePlace) {
    for (const Banner& banner : kBanners) {
        SCOPED_TRACE(banner.category);
        const QImage small = loadBanner(banner.category).convertToFormat(QImage::Format_RGB32);
        const QImage shrunk =
            loadBanner(banner.category, 2)
                .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        int far = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                far += near(small.pixelColor(x, y), shrunk.pixelColor(x, y)) ? 0 : 1;
            }
        }
        // A tenth of the pixels sits between the two figures above, with room on each side.
        EXPECT_LT(far, small.width() * small.height() / 10) << far << " pixels far apart";
    }
    // Only scales 1 and 2 have pictures; any other scale is refused with std::invalid_argument.
    EXPECT_THROW(bannerResourcePath(0, 3), std::invalid_argument);
}

TEST(JpegDecoderTest, DamagedDataRaisesAnErrorInsteadOfEndingTheProcess) {
    const QByteArray whole = bannerBytes(0);
    QByteArray badMarker = whole;
    badMarker[whole.size() / 2] = static_cast<char>(0xFF);
    badMarker[whole.size() / 2 + 1] = static_cast<char>(0xD9);  // an end of image mid-scan
    QByteArray badHeader = whole;
    // Zeroing the second byte spoils the FF D8 start-of-image marker.
    badHeader[1] = 0;

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a not a picture at all")},
        {"start of image only", whole.left(2)},
        {"header cut short", whole.left(100)},
        {"scan cut short", whole.left(whole.size() / 2)},
        {"end marker missing", whole.left(whole.size() - 2)},
        {"end of image mid-scan", badMarker},
        {"bad start marker", badHeader},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        EXPECT_THROW(decode(damaged.bytes), JpegError);
    }
    // The undamaged bytes still decode to 400 by 150, so each failure above comes from its damage
    // alone.
    EXPECT_EQ(decode(whole).size(), QSize(400, 150));
}

TEST(JpegDecoderTest, ErrorCarriesLibjpegsWording) {
    const QByteArray whole = bannerBytes(1);
    try {
        decode(whole.left(whole.size() / 2));
        // Reached only if decode returned instead of throwing.
        FAIL() << "a truncated picture was accepted";
    } catch (const JpegError& error) {
        EXPECT_STRNE(error.what(), "");
        // The text is libjpeg's own warning for data that ends early, passed through in the error.
        EXPECT_NE(std::string(error.what()).find("Premature end of JPEG file"), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace vesprill
