/*
 * Checks the main form's fixed look against tables of designed values: each control's parent,
 * geometry and visibility, and each widget's font families, pixel size and boldness. It also
 * checks the window's title, frame flags, position and icon, the label colours and alignment, and
 * the timer settings. Colours and text are read back from grab() as drawn on the offscreen
 * platform. LayoutTest holds one check over kControls, rerun after resizes, so controls that move
 * with the window fail it.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "game/game_texts.h"
#include "tests/ui/form_test_base.h"
#include "ui/window_resources.h"

namespace vesprill {
namespace {

// Label background, expected at opposite corners of each grabbed label.
const QColor kGreen(0, 128, 0);
// Text colour; at least one pixel of it must appear in each label.
const QColor kLime(0, 255, 0);

// One designed control: object name, parent's object name, geometry in the parent's coordinates,
// and whether it is visible within the form.
struct Control {
    const char* name;
    const char* parent;
    QRect geometry;
    bool visible;
};

// Client coordinates below the menu bar; inside a frame, relative to the frame.
const Control kControls[] = {
    {"Image", "client", {0, 0, 400, 150}, true},
    {"Image1", "client", {0, 152, 25, 33}, false},
    {"Image2", "client", {32, 160, 49, 33}, false},
    {"Image3", "client", {88, 168, 33, 41}, false},
    {"GroupBox1", "client", {136, 152, 73, 81}, true},
    {"clear", "GroupBox1", {8, 16, 54, 55}, true},
    {"GroupBox2", "client", {208, 152, 73, 81}, true},
    {"nokori", "GroupBox2", {8, 16, 54, 55}, true},
    {"mondai_zone", "client", {0, 240, 400, 25}, true},
    {"kotae_zone", "client", {0, 272, 400, 33}, true},
};

// Expected font: families in fallback order, pixel size and boldness.
struct Face {
    const char* name;
    QStringList families;
    int pixelSize;
    bool bold;
};

// The first family is the designed face. The resolved family may be either entry, so the second
// stands in when the first is not installed.
const QStringList kWindowFaces = {"ＭＳ Ｐゴシック", "IPAPGothic"};
const QStringList kPhraseFaces = {"MS UI Gothic", "IPAPGothic"};
const QStringList kCounterFaces = {"Arial", "Liberation Sans"};

const Face kFaces[] = {
    {"Form1", kWindowFaces, 12, false},     {"GroupBox1", kWindowFaces, 12, false},
    {"GroupBox2", kWindowFaces, 12, false}, {"clear", kCounterFaces, 48, false},
    {"nokori", kCounterFaces, 48, false},   {"mondai_zone", kPhraseFaces, 24, true},
    {"kotae_zone", kPhraseFaces, 24, true},
};

class LayoutTest : public FormTest {
  protected:
    // ASSERT_NE returns only from this helper, so a missing control ends the check but not the
    // calling test. SCOPED_TRACE names the control in each failure.
    void expectDesignedGeometry() {
        for (const Control& control : kControls) {
            SCOPED_TRACE(control.name);
            auto* widget = component<QWidget>(control.name);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->parentWidget()->objectName(), control.parent);
            EXPECT_EQ(widget->geometry(), control.geometry);
            // isVisibleTo(&form) judges visibility against the form, so it holds whether or not
            // the form itself is shown.
            EXPECT_EQ(widget->isVisibleTo(&form), control.visible);
        }
    }
};

// Sizes both larger and smaller than the client area must leave every control where it was, so the
// layout is fixed and never stretched.
TEST_F(LayoutTest, EveryControlSitsWhereDesignedAndStaysThereWhenTheWindowIsResized) {
    form.show();
    expectDesignedGeometry();
    const QWidget* client = component<QWidget>("client");
    EXPECT_EQ(client->width(), 400);
    // At least 305, which is kotae_zone's top at 272 plus its height of 33, so the answer box is
    // not cut off.
    EXPECT_GE(client->height(), 305);

    for (const QSize size : {QSize(800, 600), QSize(200, 120), QSize(408, 359)}) {
        SCOPED_TRACE(size.width());
        form.resize(size);
        expectDesignedGeometry();
    }
}

TEST_F(LayoutTest, WindowHasItsTitleFrameAndIcon) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VESPRILL Ver1.0"));
    // Fixed opening position of the window.
    EXPECT_EQ(form.pos(), QPoint(285, 167));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    // The answer box has keyboard focus from the start, so typing reaches it without a click.
    EXPECT_EQ(form.focusWidget(), answerBox());
}

// Reads the icon resource itself. It must be 32×32 with 1 to 16 colours, grey at opposite corners,
// white just inside them, and more than 60 black pixels within the border.
TEST_F(LayoutTest, IconIsA16ColourPromptOnWhiteInAGreyBorder) {
    initWindowResources();
    const QImage icon(kIconResourcePath);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_LE(icon.colorCount(), 16);
    EXPECT_GT(icon.colorCount(), 0);
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(icon.pixelColor(31, 31), QColor(128, 128, 128));
    EXPECT_EQ(icon.pixelColor(1, 1), QColor(Qt::white));
    int black = 0;
    // Counts black only over the 30×30 interior, x and y from 1 to 30, skipping the one-pixel
    // border.
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            black += icon.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 60);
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
        // QFontInfo gives the family actually matched. The check fails when neither listed face is
        // installed and some other fallback is used.
        EXPECT_TRUE(face.families.contains(QFontInfo(font).family()))
            << QFontInfo(font).family().toStdString();
    }
}

TEST_F(LayoutTest, PhraseLineAndCountersAreLimeOnOpaqueGreenCentredOnOneLine) {
    const struct {
        const char* name;
        QString initial;
    } labels[] = {
        {"mondai_zone", QString::fromUtf8(kPromptText)}, {"clear", "0"}, {"nokori", "60"}};
    form.show();
    for (const auto& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = component<QLabel>(expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), expected.initial);
        EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        EXPECT_FALSE(label->wordWrap());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);

        const QImage shown = label->grab().toImage();
        // Green at two opposite corners shows the background fills the whole label.
        EXPECT_EQ(shown.pixelColor(0, 0), kGreen);
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), kGreen);
        bool lime = false;
        // The loops stop at the first lime pixel found.
        for (int y = 0; y < shown.height() && !lime; ++y) {
            for (int x = 0; x < shown.width() && !lime; ++x) {
                lime = shown.pixelColor(x, y) == kLime;
            }
        }
        EXPECT_TRUE(lime) << "no text drawn in lime";
    }
}

// The longest phrase, taken from bank.phraseAt(2, 8) and checked by its text, must fit
// mondai_zone's width. Its line height may exceed the label's by up to 4 pixels.
TEST_F(LayoutTest, LongestPhraseFitsThePhraseLine) {
    const auto* line = component<QLabel>("mondai_zone");
    const QFontMetrics metrics(line->font());
    const QString longest = QString::fromUtf8(bank.phraseAt(2, 8));
    ASSERT_EQ(longest, QStringLiteral("お風呂にする？お食事にする？"));
    EXPECT_LE(metrics.horizontalAdvance(longest), line->width());
    EXPECT_LE(metrics.height(), line->height() + 4);
}

// Before any game the banner has no pixmap and shows the window colour at two corners and its
// centre. Each of the three holders already carries a 400×150 image, the banner's size.
TEST_F(LayoutTest, BannerAreaShowsTheWindowBackgroundUntilTheFirstGame) {
    form.show();
    auto* banner = component<QLabel>("Image");
    EXPECT_TRUE(banner->pixmap().isNull());
    const QImage shown = banner->grab().toImage();
    const QColor background = form.palette().color(QPalette::Window);
    for (const QPoint corner : {QPoint(0, 0), QPoint(399, 149), QPoint(200, 75)}) {
        EXPECT_EQ(shown.pixelColor(corner), background);
    }
    for (const char* holder : {"Image1", "Image2", "Image3"}) {
        SCOPED_TRACE(holder);
        EXPECT_EQ(component<QLabel>(holder)->pixmap().size(), QSize(400, 150));
    }
}

TEST_F(LayoutTest, AnswerBoxStartsEmptyAndTakesTextOfAnyLength) {
    QLineEdit* box = answerBox();
    EXPECT_TRUE(box->text().isEmpty());
    // 40000 copies of U+3042; all of them must arrive, so no length limit cuts long input.
    const QString long_answer(40000, QChar(0x3042));
    commitText(long_answer);
    EXPECT_EQ(box->text().size(), long_answer.size());
}

// Both timers start stopped and repeat every 1000 ms as Qt::PreciseTimer.
TEST_F(LayoutTest, TimersAreStoppedPreciseOneSecondTimers) {
    for (const char* name : {"count", "game"}) {
        SCOPED_TRACE(name);
        auto* timer = component<QTimer>(name);
        ASSERT_NE(timer, nullptr);
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(timer->interval(), 1000);
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        EXPECT_FALSE(timer->isSingleShot());
    }
}

}  // namespace
}  // namespace vesprill
