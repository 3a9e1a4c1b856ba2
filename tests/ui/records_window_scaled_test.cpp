// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window on one screen of 1920 × 1080 pixels at 200 %: 960 × 540 of the
// application's own. A run of its own, since the screen and the scale are chosen when the
// application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "game/phrase_category.h"
#include "records/round_store.h"
#include "settings/records_window_setting.h"
#include "tests/settings/scratch_folder.h"
#include "ui/records/records_window.h"

namespace vesprill {
namespace {

const QRect kScreen(0, 0, 960, 540);

class RecordsWindowScaledTest : public testing::Test {
  protected:
    RecordsWindowScaledTest() : store(folder / "records.sqlite") {
        for (int i = 0; i < 30; ++i) {
            RoundSummary round;
            round.category = StandardWords;
            round.startedAt = std::chrono::system_clock::time_point(
                std::chrono::milliseconds(1'797'433'200'000 + i * std::int64_t{3'600'000}));
            round.words = 10 + i % 5;
            store.keep(round);
        }
    }
    // The window's frame, however the platform draws it, within the 90 % of the screen.
    static void expectFits(const RecordsWindow& window) {
        EXPECT_TRUE(kScreen.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_LE(window.frameGeometry().width(), kScreen.width() * 9 / 10);
        EXPECT_LE(window.frameGeometry().height(), kScreen.height() * 9 / 10);
        EXPECT_LE(window.minimumSizeHint().width(), window.width());
        EXPECT_LE(window.minimumSizeHint().height(), window.height());
    }

    ScratchFolder folder;
    RoundStore store;
};

TEST_F(RecordsWindowScaledTest, TheScreenIsAsLargeAsItShouldBe) {
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    EXPECT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
    EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2);
}

TEST_F(RecordsWindowScaledTest, OpensWithinTheScreenTheFirstTime) {
    RecordsWindow window(store, folder / "set.ini", nullptr);
    window.present();
    expectFits(window);
}

TEST_F(RecordsWindowScaledTest, AKeptPlaceTooLargeOrOffTheScreenIsBroughtBack) {
    const RecordsWindowPlace kept[] = {
        {0, 0, 1520, 1200},      // as it was kept on a larger screen
        {3000, 2000, 700, 400},  // on a screen that has gone
        {-900, 100, 760, 600},
    };
    for (const RecordsWindowPlace& place : kept) {
        RecordsWindowSetting(folder / "set.ini").writePlace(place);
        RecordsWindow window(store, folder / "set.ini", nullptr);
        window.present();
        SCOPED_TRACE(place.x);
        expectFits(window);
    }
}

}  // namespace
}  // namespace vesprill

int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(R"({"screens": [
            {"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}
        ]})") < 0) {
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
