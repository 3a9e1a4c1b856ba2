// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The window placed on two screens of Qt's offscreen platform, side by side and of different
// heights: a run of its own, since the screens are chosen when the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/window_placement.h"

namespace vesprill {
namespace {

const QRect kLeftScreen(0, 0, 1024, 768);
const QRect kRightScreen(1024, 0, 1280, 1024);

struct ScreensCase {
    const char* name;
    QPoint stored;
    // The screen the whole frame ends up on, or none where the stored corner is kept.
    const QRect* screen;
};

class WindowPlacementScreensTest : public testing::TestWithParam<ScreensCase> {};

TEST_P(WindowPlacementScreensTest, OpensWhereItCanBeSeen) {
    const ScreensCase& c = GetParam();
    QWidget window;
    window.resize(400, 300);
    moveOntoScreens(window, c.stored);
    window.show();
    if (c.screen == nullptr) {
        EXPECT_EQ(window.frameGeometry().topLeft(), c.stored);
    } else {
        EXPECT_TRUE(c.screen->contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, WindowPlacementScreensTest,
    testing::Values(ScreensCase{"OnTheRightScreenBelowTheLeftOnesBottom", {1500, 900}, nullptr},
                    ScreensCase{"AcrossBothScreens", {800, 100}, nullptr},
                    ScreensCase{"BelowTheRightScreen", {1500, 3000}, &kRightScreen},
                    ScreensCase{"RightOfEverything", {9000, 200}, &kRightScreen},
                    ScreensCase{"BelowTheLeftScreen", {200, 1000}, &kLeftScreen},
                    ScreensCase{"LeftOfEverything", {-9000, 200}, &kLeftScreen}),
    [](const testing::TestParamInfo<ScreensCase>& info) { return info.param.name; });

TEST(WindowPlacementScreens, ThePlatformHasTheTwoScreens) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::screens()[0]->availableGeometry(), kLeftScreen);
    EXPECT_EQ(QGuiApplication::screens()[1]->availableGeometry(), kRightScreen);
}

}  // namespace
}  // namespace vesprill

int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"screens": [
            {"name": "left", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96},
            {"name": "right", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96}
        ]})") < 0) {
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
