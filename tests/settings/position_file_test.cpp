// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/position_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Each case gives a whole set.ini text and the corner expected from it.
struct ReadCase {
    const char* name;
    std::string text;
    int x;
    int y;
};

class PositionFileReadTest : public testing::TestWithParam<ReadCase> {};

// The text is put in a fresh scratch folder so every case reads only its own file.
TEST_P(PositionFileReadTest, ReadsTheCorner) {
    ScratchFolder folder;
    putFile(folder / "set.ini", GetParam().text);
    const WindowPosition position = PositionFile(folder / "set.ini").read();
    EXPECT_EQ(position.x, GetParam().x);
    EXPECT_EQ(position.y, GetParam().y);
}

// CRLF breaks read. The 0x and $ prefixes both read as hexadecimal. Blanks around values are
// dropped, and off-screen corners are kept. A non-number, a value too big for int, a missing key
// or a missing section reads as 0. Section and key names match regardless of case. One matching
// pair of quotes comes off before parsing, while an unmatched mark leaves no number. A header
// without its closing bracket opens no section.
INSTANTIATE_TEST_SUITE_P(
    Files, PositionFileReadTest,
    testing::Values(ReadCase{"AsWritten", "[xy]\r\nx=285\r\ny=167\r\n", 285, 167},
                    ReadCase{"Hexadecimal", "[xy]\nx=0x20\ny=$20\n", 32, 32},
                    ReadCase{"NotANumber", "[xy]\nx=abc\ny=-8\n", 0, -8},
                    ReadCase{"BlankAfterTheValue", "[xy]\nx=12 \ny= 7\t\n", 12, 7},
                    ReadCase{"OffScreenIsKept", "[xy]\nx=-5000\ny=90000\n", -5000, 90000},
                    ReadCase{"OutOfRange", "[xy]\nx=2147483648\ny=$100000000\n", 0, 0},
                    ReadCase{"OtherSectionsAround", "[a]\nx=1\n[XY]\nY=4\nX=3\n[b]\ny=9\n", 3, 4},
                    ReadCase{"MissingKey", "[xy]\ny=4\n", 0, 4},
                    ReadCase{"MissingSection", "[pos]\nx=4\ny=4\n", 0, 0},
                    ReadCase{"Garbage", std::string("\0\xff[\n=\n[xy\n]x=\n\0", 15), 0, 0},
                    ReadCase{"Empty", "", 0, 0},
                    ReadCase{"QuotedValues", "[xy]\nx=\"50\"\ny='60'\n", 50, 60},
                    ReadCase{"QuotedHexadecimalAndSign", "[xy]\nx=\"0x20\"\ny='-8'\n", 32, -8},
                    ReadCase{"HalfQuotedIsNotANumber", "[xy]\nx=\"50\ny=60'\n", 0, 0},
                    ReadCase{"UnterminatedHeader", "[xy\nx=50\ny=60\n", 0, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A missing file, a directory, or a file in a missing folder all read as 0 instead of throwing.
TEST(PositionFileRead, NeverFails) {
    ScratchFolder folder;
    EXPECT_EQ(PositionFile(folder / "set.ini").read().x, 0);
    fs::create_directory(folder / "dir.ini");
    EXPECT_EQ(PositionFile(folder / "dir.ini").read().y, 0);
    EXPECT_EQ(PositionFile(folder / "missing" / "set.ini").read().x, 0);
}

// A file made from nothing gets LF breaks, with the section first, then x, then y.
TEST(PositionFileWrite, ANewFileHoldsTheSectionAndBothKeys) {
    ScratchFolder folder;
    PositionFile(folder / "set.ini").write({285, 167});
    EXPECT_EQ(fileText(folder / "set.ini"), "[xy]\nx=285\ny=167\n");
}

// The range ends round-trip as well. The minimum is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in int before negation.
TEST(PositionFileWrite, ReadsBackWhatItWrote) {
    ScratchFolder folder;
    const PositionFile file(folder / "set.ini");
    for (const WindowPosition written :
         {WindowPosition{0, 0}, WindowPosition{-8, -31}, WindowPosition{1919, 1079},
          WindowPosition{-2147483647 - 1, 2147483647}}) {
        file.write(written);
        const WindowPosition read = file.read();
        EXPECT_EQ(read.x, written.x);
        EXPECT_EQ(read.y, written.y);
    }
}

// The "X = 5 " line of [XY] is replaced in place. The y missing from that section goes after its
// last key and before the blank line. Comments, CRLF breaks, other sections and the final line
// without a break stay untouched.
TEST(PositionFileWrite, KeepsEverythingElseTheUserWrote) {
    ScratchFolder folder;
    putFile(folder / "set.ini",
            "; written by hand\r\n[Window]\r\nx=1\r\n\r\n[XY]\r\nX = 5 \r\nnote=kept\r\n\r\n"
            "[more]\r\ny=2");
    PositionFile(folder / "set.ini").write({-3, 44});
    EXPECT_EQ(fileText(folder / "set.ini"),
              "; written by hand\r\n[Window]\r\nx=1\r\n\r\n[XY]\r\nx=-3\r\nnote=kept\r\ny=44\r\n"
              "\r\n[more]\r\ny=2");
}

// Besides the message text, the error must name the full path.
TEST(PositionFileWrite, ReportsTheFullPathWhenItCannotWrite) {
    ScratchFolder folder;
    // A plain file where its folder should be: no folder can be made there.
    putFile(folder / "file", "");
    const fs::path impossible = folder / "file" / "set.ini";
    try {
        PositionFile(impossible).write({1, 2});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  impossible.string() + " に書き込めません: フォルダではありません");
    }

    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    std::string message;
    try {
        // This relative path, with .. in it, is resolved against the changed current folder. The
        // message must still give the same absolute path as above.
        PositionFile("file/../file/set.ini").write({1, 2});
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    // The folder is restored before the check, so a failed expectation cannot leave later tests in
    // the scratch folder.
    fs::current_path(before);
    EXPECT_EQ(message, impossible.string() + " に書き込めません: フォルダではありません");
}

// The file is made write-only for its owner, and write must throw rather than replace text it
// could not read. Read rights are restored only to compare the content. An empty string means
// success.
TEST(PositionFileWrite, LeavesAFileItCannotReadAlone) {
    const std::string result = asUnprivilegedUser([]() -> std::string {
        ScratchFolder folder;
        putFile(folder / "set.ini", "[mine]\nsecret=1\n");
        fs::permissions(folder / "set.ini", fs::perms::owner_write);
        try {
            PositionFile(folder / "set.ini").write({1, 2});
            return "overwrote a file it could not read";
        } catch (const std::runtime_error&) {
        }
        fs::permissions(folder / "set.ini", fs::perms::owner_all);
        return fileText(folder / "set.ini") == "[mine]\nsecret=1\n" ? "" : "the file changed";
    });
    EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace vesprill
