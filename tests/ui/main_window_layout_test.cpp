// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <iterator>
#include <vector>

#include "game/game_texts.h"
#include "tests/ui/main_window_test_base.h"
#include "ui/window_resources.h"

namespace vesprill {
namespace {

// Both colours are compared exactly, pixel by pixel, against grabbed label images. Green is the
// labels' background and lime is their text, so any change to the label palette must change these
// values too.
const QColor kGreen(0, 128, 0);
const QColor kLime(0, 255, 0);

// One expected widget: its object name, the object name of its direct parent, its geometry in the
// parent's coordinates, and whether it is visible relative to the main window.
struct Control {
    const char* name;
    // This is compared with parentWidget()->objectName(), so "client" and the frame names must be
    // object names set on those widgets, not their types.
    const char* parent;
    QRect geometry;
    bool visible;
};

// Client coordinates below the menu bar; inside a frame, relative to the frame.
const Control kControls[] = {
    {"scoreFrame", "client", {136, 152, 73, 81}, true},
    {"scoreBox", "scoreFrame", {8, 16, 54, 55}, true},
    {"timeLeftFrame", "client", {208, 152, 73, 81}, true},
    {"timeLeftBox", "timeLeftFrame", {8, 16, 54, 55}, true},
    {"phraseLine", "client", {0, 240, 400, 25}, true},
    {"answerBox", "client", {0, 272, 400, 33}, true},
};
// Made by the first game.
const Control kBanner = {"banner", "client", {0, 0, 400, 150}, true};

// The font a widget asks for: families in order of preference, a size in pixels and whether it is
// bold.
struct Face {
    const char* name;
    // The whole list is compared with QFont::families(), so order matters. The first entry is the
    // designed face and the later ones are fallbacks.
    QStringList families;
    int pixelSize;
    bool bold;
};

// Each list pairs a designed face with a fallback. The font test passes as long as the font
// resolves to any listed family, so at least one of each pair must be installed where the tests
// run.
const QStringList kWindowFaces = {"ＭＳ Ｐゴシック", "IPAPGothic"};
const QStringList kPhraseFaces = {"MS UI Gothic", "IPAPGothic"};
const QStringList kCounterFaces = {"Arial", "Liberation Sans"};

// The window and both frames share the 12-pixel window face. The counters use 48 pixels, and the
// phrase line and answer box use 24 pixels in bold.
const Face kFaces[] = {
    {"mainWindow", kWindowFaces, 12, false},    {"scoreFrame", kWindowFaces, 12, false},
    {"timeLeftFrame", kWindowFaces, 12, false}, {"scoreBox", kCounterFaces, 48, false},
    {"timeLeftBox", kCounterFaces, 48, false},  {"phraseLine", kPhraseFaces, 24, true},
    {"answerBox", kPhraseFaces, 24, true},
};

class LayoutTest : public MainWindowTest {
  protected:
    // The table is copied into a vector so that the banner can be appended only once a game has
    // created it. Each entry is traced by name, so a failure names its widget.
    void expectDesignedGeometry(bool withBanner) {
        std::vector<Control> controls(std::begin(kControls), std::end(kControls));
        if (withBanner) {
            controls.push_back(kBanner);
        }
        for (const Control& control : controls) {
            SCOPED_TRACE(control.name);
            auto* widget = component<QWidget>(control.name);
            // ASSERT_NE returns only from this helper. The calling test keeps running after a
            // missing widget, but the failure is still recorded.
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->parentWidget()->objectName(), control.parent);
            EXPECT_EQ(widget->geometry(), control.geometry);
            // isVisibleTo(&window) checks the widget's own visibility chain up to the window,
            // whatever the window's own state.
            EXPECT_EQ(widget->isVisibleTo(&window), control.visible);
        }
    }
};

TEST_F(LayoutTest, EveryControlSitsWhereDesignedAndStaysThereWhenTheWindowIsResized) {
    window.show();
    expectDesignedGeometry(false);
    const QWidget* client = component<QWidget>("client");
    EXPECT_EQ(client->width(), 400);
    // The width is pinned, but only a lower bound is set on the height. 305 is the answer box's
    // bottom edge (272 + 33), the lowest designed control.
    EXPECT_GE(client->height(), 305);
    // Choosing a set starts the first game, which is what creates the banner, so the check that
    // follows includes kBanner.
    choose("loveLinesItem");
    expectDesignedGeometry(true);

    // The sizes are larger than, smaller than, and close to the client area; 200 x 120 cuts
    // through every control. The expected geometry is the same for each, so controls must not move
    // or stretch with the window.
    for (const QSize size : {QSize(800, 600), QSize(200, 120), QSize(408, 359)}) {
        // Each of the three sizes has a different width, so the width alone identifies the failing
        // case.
        SCOPED_TRACE(size.width());
        window.resize(size);
        expectDesignedGeometry(true);
    }
}

TEST_F(LayoutTest, WindowHasItsTitleFrameAndIcon) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VESPRILL Ver1.0"));
    // This is an exact screen position, checked without showing the window.
    EXPECT_EQ(window.pos(), QPoint(285, 167));
    const Qt::WindowFlags flags = window.windowFlags();
    // Minimise, close and the system menu are required, and maximise must be absent.
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Both sizes must be present in the one QIcon. The next test checks that their pixels match.
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(64, 64)));
    // The answer box holds focus from construction, before the window is shown.
    EXPECT_EQ(window.focusWidget(), answerBox());
}

// initWindowResources() runs first so that the resource paths resolve when the images are loaded
// directly.
TEST_F(LayoutTest, IconIsA16ColourPromptOnWhiteInAGreyBorder) {
    initWindowResources();
    const QImage icon(kIconResourcePath);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // colorCount() is non-zero only for indexed images, so these two checks together require a
    // palette image with at most 16 entries.
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_GT(icon.colorCount(), 0);
    // Grey corners with white just inside them mean a one-pixel grey border around a white field.
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(icon.pixelColor(31, 31), QColor(128, 128, 128));
    EXPECT_EQ(icon.pixelColor(1, 1), QColor(Qt::white));
    // The loop counts black pixels in the 30 x 30 interior (900 pixels). More than 60 means
    // something is drawn there rather than a blank field.
    int black = 0;
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            black += icon.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 60);

    // The large icon is the same design, each pixel a 2 x 2 block.
    const QImage large(kLargeIconResourcePath);
    ASSERT_EQ(large.size(), QSize(64, 64));
    EXPECT_LE(large.colorCount(), 16);
    EXPECT_GT(large.colorCount(), 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Integer halving maps each 2 x 2 block to one source pixel, e.g. (5, 7) to (2, 3).
            // ASSERT stops at the first mismatch instead of reporting up to 4096 of them.
            ASSERT_EQ(large.pixelColor(x, y), icon.pixelColor(x / 2, y / 2)) << x << ", " << y;
        }
    }
}

TEST_F(LayoutTest, FontsAskForTheDesignedFacesFirstAndResolveToAnInstalledOne) {
    for (const Face& face : kFaces) {
        SCOPED_TRACE(face.name);
        auto* widget = component<QWidget>(face.name);
        ASSERT_NE(widget, nullptr);
        const QFont font = widget->font();
        EXPECT_EQ(font.families(), face.families);
        EXPECT_EQ(font.pixelSize(), face.pixelSize);
        EXPECT_EQ(font.bold(), face.bold);
        // QFontInfo reports the family actually matched, and that family is printed when it is
        // none of the listed ones.
        EXPECT_TRUE(face.families.contains(QFontInfo(font).family()))
            << QFontInfo(font).family().toStdString();
    }
}

TEST_F(LayoutTest, PhraseLineAndCountersAreLimeOnOpaqueGreenCentredOnOneLine) {
    const struct {
        const char* name;
        QString initial;
    } labels[] = {
        {"phraseLine", QString::fromUtf8(kPromptText)}, {"scoreBox", "0"}, {"timeLeftBox", "60"}};
    window.show();
    for (const auto& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = component<QLabel>(expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.initial);
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        EXPECT_FALSE(label->wordWrap());
        // PlainText keeps any markup-like characters in a phrase from being read as rich text.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);

        const QImage shown = label->grab().toImage();
        // Green in opposite corners shows that the background fills the whole label, not just the
        // area behind the text.
        EXPECT_EQ(shown.pixelColor(0, 0), kGreen);
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), kGreen);
        // The scan stops at the first pixel that is exactly lime. Antialiased edges are blends, so
        // the check needs at least one fully lime glyph pixel.
        bool lime = false;
        for (int y = 0; y < shown.height() && !lime; ++y) {
            for (int x = 0; x < shown.width() && !lime; ++x) {
                lime = shown.pixelColor(x, y) == kLime;
            }
        }
        EXPECT_TRUE(lime) << "no text drawn in lime";
    }
}

TEST_F(LayoutTest, LongestPhraseFitsThePhraseLine) {
    const auto* line = component<QLabel>("phraseLine");
    const QFontMetrics metrics(line->font());
    // The asserted text guards against a bank change that would quietly make this test measure a
    // shorter phrase.
    const QString longest = QString::fromUtf8(bank.phraseAt(2, 8));
    ASSERT_EQ(longest, QStringLiteral("お風呂にする？お食事にする？"));
    EXPECT_LE(metrics.horizontalAdvance(longest), line->width());
    // The font's height may exceed the line's height by up to 4 pixels.
    EXPECT_LE(metrics.height(), line->height() + 4);
}

TEST_F(LayoutTest, BannerAreaShowsTheWindowBackgroundUntilTheFirstGame) {
    window.show();
    EXPECT_EQ(window.findChild<QLabel*>("banner"), nullptr);
    // This grabs kBanner's rectangle at the client origin. Before any game, every pixel there must
    // be the window's background colour.
    const QImage shown = component<QWidget>("client")->grab(QRect(0, 0, 400, 150)).toImage();
    const QColor background = window.palette().color(QPalette::Window);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.pixelColor(x, y), background) << x << ", " << y;
        }
    }
}

TEST_F(LayoutTest, AnswerBoxStartsEmptyAndTakesTextOfAnyLength) {
    QLineEdit* box = answerBox();
    EXPECT_TRUE(box->text().isEmpty());
    // This is 40000 copies of U+3042. QLineEdit's default maxLength is 32767, so the check passes
    // only if the box's limit has been raised.
    const QString longAnswer(40000, QChar(0x3042));
    commitText(longAnswer);
    EXPECT_EQ(box->text().size(), longAnswer.size());
}

TEST_F(LayoutTest, TimersAreStoppedPreciseOneSecondTimers) {
    for (const char* name : {"countInTimer", "clockTimer"}) {
        SCOPED_TRACE(name);
        auto* timer = component<QTimer>(name);
        ASSERT_NE(timer, nullptr);
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(timer->interval(), 1000);
        // PreciseTimer keeps each one-second tick to millisecond accuracy, where CoarseTimer may
        // drift by up to 5% per interval.
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        // Both timers repeat until they are stopped, rather than being re-armed after each tick.
        EXPECT_FALSE(timer->isSingleShot());
    }
}

}  // namespace
}  // namespace vesprill
