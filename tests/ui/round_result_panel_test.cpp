// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/round_result_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

namespace vesprill {
namespace {

// The longest card a round can give, every figure with three digits, over the banner's area:
// each line whole within it and apart from the others, and nothing drawn outside them. Run at
// 100 % and, in the scaled run, at 200 %.
TEST(RoundResultPanelTest, FourLinesOfThreeDigitFiguresFitTheBanner) {
    QWidget parent;
    parent.resize(400, 312);
    RoundResultPanel panel(&parent);
    panel.setGeometry(0, 0, 400, 150);
    const std::vector<std::string> lines = {"120 語　999 文字/分　ミス 100 回", "自己ベスト 120 語",
                                            "前回 100 語（+20）", "かな 999 秒　変換 999 秒"};
    panel.showLines(lines);
    EXPECT_EQ(panel.accessibleName(),
              QStringLiteral("120 語　999 文字/分　ミス 100 回\n自己ベスト 120 語\n前回 100 "
                             "語（+20）\nかな 999 秒　変換 999 秒"));
    const QList<QRect> bounds = panel.lineBounds();
    ASSERT_EQ(bounds.size(), 4);
    for (int i = 0; i < bounds.size(); ++i) {
        EXPECT_TRUE(panel.rect().contains(bounds[i])) << i;
        if (i > 0) {
            EXPECT_LE(bounds[i - 1].bottom(), bounds[i].top()) << i;
        }
    }

    const QImage drawn = panel.grab().toImage();
    const double ratio = drawn.devicePixelRatio();
    int outside = 0;
    int inside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            if (pixel.red() < 160 || pixel.green() < 160 || pixel.blue() < 160) {
                continue;
            }
            const QPoint at(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
            bool within = false;
            for (const QRect& line : bounds) {
                within = within || line.adjusted(-2, -2, 2, 2).contains(at);
            }
            (within ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace vesprill
