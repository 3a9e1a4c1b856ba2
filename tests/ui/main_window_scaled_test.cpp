// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QWindow>

#include "game/phrase_category.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/banner_pictures.h"
#include "ui/window_resources.h"

namespace vesprill {
namespace {

// Runs with the whole application scaled by two (see scaled_test_main.cpp).
class ScaledWindowTest : public MainWindowTest {};

// Showing the window gives it a native handle and a device pixel ratio; grabbing the client widget
// then yields device pixels, so at a scale of two each designed dimension doubles.
TEST_F(ScaledWindowTest, ClientAreaIsTwiceTheDesignedSizeInDevicePixels) {
    window.show();
    // Every size below is derived from a ratio of exactly 2, so the test stops here if the
    // application was not scaled.
    ASSERT_EQ(window.devicePixelRatio(), 2);
    const QImage client = component<QWidget>("client")->grab().toImage();
    EXPECT_EQ(client.size(), QSize(2 * MainWindow::kClientWidth, 2 * MainWindow::kClientHeight));
    // The window handle's size is in logical pixels and takes in the menu bar above the client
    // area; doubling it gives device pixels.
    EXPECT_EQ(window.windowHandle()->size() * 2,
              QSize(2 * MainWindow::kClientWidth,
                    2 * (window.menuBar()->height() + MainWindow::kClientHeight)));
}

TEST_F(ScaledWindowTest, BannerDrawnIsTheLargePictureDotForDot) {
    window.show();
    const struct {
        const char* item;
        int category;
    } sets[] = {{"standardWordsItem", StandardWords},
                {"conversationItem", Conversation},
                {"loveLinesItem", LoveLines}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.item);
        choose(set.item);
        // A second argument of 2 asks for the large banner. Converting both images to RGB32 lets
        // pixel() compare them whatever format each was loaded or grabbed in.
        const QImage large = loadBanner(set.category, 2).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(large.size(), QSize(800, 300));
        // The banner's 400×150 logical rectangle grabs as 800×300 device pixels at ratio 2.
        const QImage drawn = component<QWidget>("client")
                                 ->grab(QRect(0, 0, 400, 150))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(drawn.size(), QSize(800, 300));
        // Every pixel is counted rather than stopping at the first mismatch, so a failure tells
        // how many of the 800 × 300 = 240000 differ.
        int differing = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 800; ++x) {
                differing += drawn.pixel(x, y) != large.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "of 240000 pixels";
    }
}

TEST_F(ScaledWindowTest, WindowIconIsTheLargeIconDotForDot) {
    // A 32×32 icon at ratio 2.0 is 64×64 device pixels, which must equal the large icon resource
    // as it stands.
    const QPixmap shown = window.windowIcon().pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(shown.size(), QSize(64, 64));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              QImage(kLargeIconResourcePath).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace vesprill
