// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/volume_setting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// A level comes from the [volume] section; missing, empty, non-numeric or over-long values read as
// 100, while numbers outside 0 to 100 are clamped, as 101 to 100 and -1 to 0. 0x32 reads as 50 and
// +25 as 25.
TEST(VolumeSettingTest, ReadsEachLevelAndFullForAnythingElse) {
    struct Case {
        const char* what;
        std::string text;
        VolumeLevels levels;
    };
    const Case cases[] = {
        {"both set", "[volume]\neffects=40\nmusic=0\n", {40, 0}},
        {"names in any case, blanks around",
         "[Volume]\r\n EFFECTS = 7 \r\nMusic=100\r\n",
         {7, 100}},
        {"one missing", "[volume]\nmusic=55\n", {100, 55}},
        {"no section", "[xy]\nx=1\ny=2\n", {100, 100}},
        {"not a number", "[volume]\neffects=half\nmusic=50%\n", {100, 100}},
        {"empty", "[volume]\neffects=\nmusic=\n", {100, 100}},
        {"above the top", "[volume]\neffects=101\nmusic=2147483647\n", {100, 100}},
        {"below the bottom", "[volume]\neffects=-1\nmusic=-2147483648\n", {0, 0}},
        {"as the position's numbers are read", "[volume]\neffects=0x32\nmusic=+25\n", {50, 25}},
        {"too long to be a number", "[volume]\neffects=99999999999\n", {100, 100}},
        {"no file's worth", "", {100, 100}},
        {"garbage", std::string("\0\xff[volume\neffects=3\n", 20), {100, 100}},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so no case reads a file left by another.
        ScratchFolder folder;
        putFile(folder / "set.ini", c.text);
        const VolumeLevels levels = VolumeSetting(folder / "set.ini").read();
        EXPECT_EQ(levels.effects, c.levels.effects) << c.what;
        EXPECT_EQ(levels.music, c.levels.music) << c.what;
    }
    ScratchFolder folder;
    // A missing file, or a folder where the file should be, reads as the default-constructed
    // levels instead of throwing.
    EXPECT_EQ(VolumeSetting(folder / "missing" / "set.ini").read(), VolumeLevels{});
    fs::create_directory(folder / "dir.ini");
    EXPECT_EQ(VolumeSetting(folder / "dir.ini").read(), VolumeLevels{});
}

TEST(VolumeSettingTest, WritesItsTwoLinesAndKeepsTheRestOfTheFile) {
    ScratchFolder folder;
    // The per-user folder does not exist yet; the write is expected to create it along with the
    // file.
    const VolumeSetting setting(folder / "per-user" / "set.ini");
    setting.write({30, 0});
    EXPECT_EQ(fileText(folder / "per-user" / "set.ini"), "[volume]\neffects=30\nmusic=0\n");
    EXPECT_EQ(setting.read(), (VolumeLevels{30, 0}));
    // Nothing outside the range can be kept for the next run to find.
    setting.write({-5, 250});
    // -5 is stored as 0 and 250 as 100.
    EXPECT_EQ(fileText(folder / "per-user" / "set.ini"), "[volume]\neffects=0\nmusic=100\n");

    putFile(
        folder / "set.ini",
        "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[view]\r\nreadings=1\r\n[VOLUME]\r\nmusic=9\r\n");
    // The section name is matched without regard to case: its music line is rewritten in place and
    // the missing effects line added after it, keeping the CRLF line ends and every other line as
    // it was.
    VolumeSetting(folder / "set.ini").write({80, 60});
    EXPECT_EQ(fileText(folder / "set.ini"),
              "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[view]\r\nreadings=1\r\n[VOLUME]\r\n"
              "music=60\r\neffects=80\r\n");
}

TEST(VolumeSettingTest, ReportsTheFullPathWhenItCannotWrite) {
    ScratchFolder folder;
    putFile(folder / "file", "");
    // A path beneath a regular file, so the write fails on a component that is not a folder, and
    // the message begins with the full path.
    const fs::path impossible = folder / "file" / "set.ini";
    try {
        VolumeSetting(impossible).write({50, 50});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  impossible.string() + " に書き込めません: フォルダではありません");
    }
}

}  // namespace
}  // namespace vesprill
