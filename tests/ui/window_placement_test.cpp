// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <limits>

namespace vesprill {
namespace {

// Outer frame of the window in every case that gives no size of its own: 420 wide and 300 tall, so
// a frame pushed into the first screen's bottom-right corner starts at 1024 − 420 = 604 and 768 −
// 300 = 468.
constexpr QSize kFrame(420, 300);
// Height of the strip along the frame's top that must touch a screen: a corner at y −23 leaves one
// row on screen and is kept, while −24 leaves none and is moved to 0.
constexpr int kTitleBar = 24;

// Each rectangle is the area a window may use, as the panel case shows: a corner at y 750 there
// ends at 740 − 300 = 440.
const QRect kScreen(0, 0, 1024, 768);
// A taller screen to the right of it.
const QRect kRightScreen(1024, 0, 1280, 1024);
// A screen to the left of the first and higher up, all of it at negative coordinates.
const QRect kLeftScreen(-1280, -200, 1280, 1024);
// The first screen with a 28-pixel panel along its bottom.
const QRect kScreenAbovePanel(0, 0, 1024, 740);

// One case: the screens' areas, the corner read back from storage, and the corner
// placedFrameCorner must give for it.
struct PlacementCase {
    const char* name;
    QList<QRect> screens;
    QPoint stored;
    QPoint expected;
    QSize frame = kFrame;
};

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

// A title bar that still touches any screen, by even one pixel, keeps its corner. Otherwise the
// whole frame is moved onto one screen, and each axis moves only as far as it must: (1024, 500)
// becomes (604, 468), but (−420, 10) becomes (0, 10).
TEST_P(WindowPlacementTest, KeepsAVisibleTitleBarAndBringsBackAnyOther) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placedFrameCorner(c.stored, c.frame, kTitleBar, c.screens), c.expected);
}

// With these extremes the frame's far edges fall outside int; the expected corners show such
// frames are brought onto the screen like any other.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// With two screens the cases also show which screen takes a lost window. At (500, 1100) the frame
// is nearer the taller screen, so it lands at that screen's left edge, 1024, and at 1024 − 300 =
// 724. With no screens at all the stored corner comes back unchanged, and a frame larger than its
// screen goes to the screen's top-left corner.
INSTANTIATE_TEST_SUITE_P(
    Positions, WindowPlacementTest,
    testing::Values(
        // One screen.
        PlacementCase{"Inside", {kScreen}, {100, 80}, {100, 80}},
        PlacementCase{"TopLeftCorner", {kScreen}, {0, 0}, {0, 0}},
        PlacementCase{"MostlyOffTheLeftEdge", {kScreen}, {-400, 10}, {-400, 10}},
        PlacementCase{"OnePixelOfTitleBarAtTheLeft", {kScreen}, {-419, 10}, {-419, 10}},
        PlacementCase{"JustOffTheLeftEdge", {kScreen}, {-420, 10}, {0, 10}},
        PlacementCase{"OnePixelOfTitleBarAtTheTop", {kScreen}, {100, -23}, {100, -23}},
        PlacementCase{"TitleBarJustAboveTheTop", {kScreen}, {100, -24}, {100, 0}},
        PlacementCase{"OnlyTheTitleBarsTopRowAtTheBottom", {kScreen}, {100, 767}, {100, 767}},
        PlacementCase{"JustBelowTheBottom", {kScreen}, {100, 768}, {100, 468}},
        PlacementCase{"JustOffTheRightEdge", {kScreen}, {1024, 500}, {604, 468}},
        PlacementCase{"FarOffDownRight", {kScreen}, {5000, 4000}, {604, 468}},
        PlacementCase{"FarOffUpLeft", {kScreen}, {-5000, -4000}, {0, 0}},
        PlacementCase{"OnAnUnpluggedScreenToTheRight", {kScreen}, {1500, 200}, {604, 200}},
        PlacementCase{"LimitsOfTheRange", {kScreen}, {kMin, kMax}, {0, 468}},
        PlacementCase{"OtherLimitsOfTheRange", {kScreen}, {kMax, kMin}, {604, 0}},
        PlacementCase{"FrameLargerThanTheScreen", {kScreen}, {5000, 5000}, {0, 0}, {2000, 1000}},
        PlacementCase{"BehindAPanel", {kScreenAbovePanel}, {100, 750}, {100, 440}},
        PlacementCase{"NoScreenAtAll", {}, {5000, 4000}, {5000, 4000}},
        // Two screens side by side.
        PlacementCase{"OnTheSecondScreen", {kScreen, kRightScreen}, {1500, 900}, {1500, 900}},
        PlacementCase{"AcrossBothScreens", {kScreen, kRightScreen}, {900, 100}, {900, 100}},
        PlacementCase{
            "BelowTheShorterScreenNearIt", {kScreen, kRightScreen}, {300, 900}, {300, 468}},
        PlacementCase{"BelowTheShorterScreenNearerTheTallerOne",
                      {kScreen, kRightScreen},
                      {500, 1100},
                      {1024, 724}},
        PlacementCase{"TitleBarOnTheTallerScreenBelowTheShorterOne",
                      {kScreen, kRightScreen},
                      {900, 900},
                      {900, 900}},
        PlacementCase{"RightOfEverything", {kScreen, kRightScreen}, {3000, 100}, {1884, 100}},
        PlacementCase{"BelowEverything", {kScreen, kRightScreen}, {2000, 5000}, {1884, 724}},
        // A screen to the left and above, at negative coordinates.
        PlacementCase{
            "NegativeOnTheLeftScreen", {kLeftScreen, kScreen}, {-800, -150}, {-800, -150}},
        PlacementCase{"AboveTheLeftScreen", {kLeftScreen, kScreen}, {-800, -600}, {-800, -200}},
        PlacementCase{"LeftOfTheLeftScreen", {kLeftScreen, kScreen}, {-3000, 100}, {-1280, 100}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// The real window on the platform's screens, before it is shown as at start-up: a corner off
// every screen puts the shown window wholly on one, and a visible one is kept.
TEST(MoveOntoScreens, BringsAWindowStoredOffEveryScreenBack) {
    // The primary screen's usable area gives one stored corner far below and to the right of it
    // and one far above and to the left.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint stored :
         {QPoint(available.right() + 5000, available.bottom() + 4000), QPoint(-5000, -4000)}) {
        // A fresh window on each pass, so the first pass's move cannot carry over into the second.
        QWidget window;
        window.resize(300, 200);
        // Moved before show(), as at start-up; the check reads the frame geometry once the window
        // is shown, decorations included.
        moveOntoScreens(window, stored);
        window.show();
        // The message gives both frame and client geometry, so a misplaced frame can be told apart
        // from decorations that overhang the area.
        EXPECT_TRUE(available.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " in "
            << available.width() << "x" << available.height() << " geometry "
            << window.geometry().x() << "," << window.geometry().y();
    }
    QWidget window;
    window.resize(300, 200);
    // 250 pixels left of the area still leaves at least 50 of the frame's width, and so of its
    // title bar, on screen, so the window must not move.
    moveOntoScreens(window, available.topLeft() + QPoint(-250, 40));
    // For a top-level widget pos() is its frame's corner, which is the same corner that was passed
    // in.
    EXPECT_EQ(window.pos(), available.topLeft() + QPoint(-250, 40));
}

}  // namespace
}  // namespace vesprill
