// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/readings_setting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Only a value reading as 1 ticks the box, so 0x1 and a quoted 1 count. 2, yes, an empty value,
// another key, another section and garbage read as unticked.
TEST(ReadingsSettingTest, ReadsTheTickAndAnythingButOneAsUnticked) {
    struct Case {
        const char* what;
        std::string text;
        bool shown;
    };
    const Case cases[] = {
        {"ticked", "[view]\nreadings=1\n", true},
        {"unticked", "[view]\r\nreadings=0\r\n", false},
        {"names in any case, blanks around", "[VIEW]\n Readings = 1 \n", true},
        {"as the position's numbers are read", "[view]\nreadings=0x1\n", true},
        {"quoted", "[view]\nreadings=\"1\"\n", true},
        {"another number", "[view]\nreadings=2\n", false},
        {"not a number", "[view]\nreadings=yes\n", false},
        {"empty", "[view]\nreadings=\n", false},
        {"no key", "[view]\nother=1\n", false},
        {"in another section", "[xy]\nreadings=1\n", false},
        {"no file's worth", "", false},
        {"garbage", std::string("\0\xff[view\nreadings=1\n", 19), false},
    };
    // Each case gets its own scratch folder so no file carries over.
    for (const Case& c : cases) {
        ScratchFolder folder;
        putFile(folder / "set.ini", c.text);
        EXPECT_EQ(ReadingsSetting(folder / "set.ini").read(), c.shown) << c.what;
    }
    ScratchFolder folder;
    // A missing folder, or a directory at the path, reads as unticked rather than throwing.
    EXPECT_FALSE(ReadingsSetting(folder / "missing" / "set.ini").read());
    fs::create_directory(folder / "dir.ini");
    EXPECT_FALSE(ReadingsSetting(folder / "dir.ini").read());
}

TEST(ReadingsSettingTest, WritesItsOneLineAndKeepsTheRestOfTheFile) {
    ScratchFolder folder;
    // The folder does not exist yet; the first write is expected to create it along with a file
    // that uses plain line feeds.
    const ReadingsSetting setting(folder / "per-user" / "set.ini");
    setting.write(true);
    EXPECT_EQ(fileText(folder / "per-user" / "set.ini"), "[view]\nreadings=1\n");
    EXPECT_TRUE(setting.read());
    setting.write(false);
    EXPECT_EQ(fileText(folder / "per-user" / "set.ini"), "[view]\nreadings=0\n");
    EXPECT_FALSE(setting.read());

    // The new key is expected at the end of the existing [View] section, matched regardless of
    // case, with the CRLF ends and every other line kept.
    putFile(folder / "set.ini", "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[View]\r\nnote=kept\r\n");
    ReadingsSetting(folder / "set.ini").write(true);
    EXPECT_EQ(fileText(folder / "set.ini"),
              "; by hand\r\n[xy]\r\nx=285\r\ny=167\r\n[View]\r\nnote=kept\r\nreadings=1\r\n");
}

TEST(ReadingsSettingTest, ReportsTheFullPathWhenItCannotWrite) {
    ScratchFolder folder;
    putFile(folder / "file", "");
    // Nothing can be made below a regular file. The message must begin with the full path,
    // followed by a fixed text.
    const fs::path impossible = folder / "file" / "set.ini";
    try {
        ReadingsSetting(impossible).write(true);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  impossible.string() + " に書き込めません: フォルダではありません");
    }
}

}  // namespace
}  // namespace vesprill
