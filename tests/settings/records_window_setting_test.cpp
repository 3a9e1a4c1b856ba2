// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/records_window_setting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// A place comes back only when x, y, width and height are all numbers and both sizes are above
// zero. The range is read on its own, so it appears even without a place.
TEST(RecordsWindowSettingTest, ReadsAPlaceOnlyWhenAllOfItIsThere) {
    struct Case {
        const char* what;
        std::string text;
        std::optional<RecordsWindowPlace> place;
        std::string range;
    };
    // Values parse like integers elsewhere in profiles, so 0x10 gives 16 and +480 gives 480. x and
    // y under [xy] belong to another window and are ignored.
    const Case cases[] = {
        {"all of it", "[records]\nx=10\ny=-20\nwidth=700\nheight=500\nrange=today\n",
         RecordsWindowPlace{10, -20, 700, 500}, "today"},
        {"names in any case, blanks around",
         "[Records]\r\n X = 0x10 \r\nY=0\r\nWIDTH=640\r\nheight=+480\r\n Range = 30days \r\n",
         RecordsWindowPlace{16, 0, 640, 480}, "30days"},
        {"no height", "[records]\nx=10\ny=20\nwidth=700\n", std::nullopt, ""},
        {"a size of nothing", "[records]\nx=10\ny=20\nwidth=0\nheight=500\n", std::nullopt, ""},
        {"a size below nothing", "[records]\nx=10\ny=20\nwidth=700\nheight=-5\n", std::nullopt, ""},
        {"not a number", "[records]\nx=left\ny=20\nwidth=700\nheight=500\n", std::nullopt, ""},
        {"the game's window's corner is not this window's", "[xy]\nx=10\ny=20\n", std::nullopt, ""},
        {"range alone", "[records]\nrange=all\n", std::nullopt, "all"},
        {"no file's worth", "", std::nullopt, ""},
        {"garbage", std::string("\0\xff[records\nx=3\n", 15), std::nullopt, ""},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        putFile(folder / "set.ini", c.text);
        const RecordsWindowSetting setting(folder / "set.ini");
        EXPECT_EQ(setting.place(), c.place) << c.what;
        EXPECT_EQ(setting.range(), c.range) << c.what;
    }
    ScratchFolder folder;
    // A missing folder gives no place and a directory at the path gives an empty range, with
    // nothing thrown.
    EXPECT_EQ(RecordsWindowSetting(folder / "missing" / "set.ini").place(), std::nullopt);
    fs::create_directory(folder / "dir.ini");
    EXPECT_EQ(RecordsWindowSetting(folder / "dir.ini").range(), "");
}

TEST(RecordsWindowSettingTest, WritesItsLinesAndKeepsTheRestOfTheFile) {
    ScratchFolder folder;
    // Writing the range first and then the place fixes the new section's order: range, x, y,
    // width, height.
    const RecordsWindowSetting fresh(folder / "per-user" / "set.ini");
    fresh.writeRange("today");
    fresh.writePlace({5, 6, 700, 500});
    EXPECT_EQ(fileText(folder / "per-user" / "set.ini"),
              "[records]\nrange=today\nx=5\ny=6\nwidth=700\nheight=500\n");
    EXPECT_EQ(fresh.place(), (RecordsWindowPlace{5, 6, 700, 500}));

    // The range already exists here: writePlace appends the four place lines after it, and
    // writeRange then changes the range line where it stands. CRLF and the upper-case section name
    // are kept.
    putFile(folder / "set.ini",
            "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[RECORDS]\r\nrange=all\r\n");
    const RecordsWindowSetting setting(folder / "set.ini");
    setting.writePlace({-1, 2, 3, 4});
    setting.writeRange("30days");
    EXPECT_EQ(fileText(folder / "set.ini"),
              "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[RECORDS]\r\nrange=30days\r\nx=-1\r\ny=2\r\n"
              "width=3\r\nheight=4\r\n");
}

TEST(RecordsWindowSettingTest, ReportsTheFullPathWhenItCannotWrite) {
    ScratchFolder folder;
    putFile(folder / "file", "");
    const fs::path impossible = folder / "file" / "set.ini";
    // The unary plus turns each captureless lambda into a plain function pointer, so both share
    // one type and fit one initializer list.
    for (const auto& write : {+[](const RecordsWindowSetting& s) { s.writeRange("all"); },
                              +[](const RecordsWindowSetting& s) {
                                  s.writePlace({1, 1, 1, 1});
                              }}) {
        try {
            write(RecordsWindowSetting(impossible));
            // ADD_FAILURE, unlike FAIL, does not return, so the loop still tries the second
            // writer.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      impossible.string() + " に書き込めません: フォルダではありません");
        }
    }
}

}  // namespace
}  // namespace vesprill
