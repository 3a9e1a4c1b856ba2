// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/own_phrase_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "game/phrase_text.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Outcomes become strings so that tests compare one value: a parser refusal is marked "refused: ",
// any other runtime_error is given as it stands, and a good read gives "read". PhraseTextError is
// tried first so that its message is told apart from a read failure.
std::string readFailure(const OwnPhraseFile& file) {
    try {
        file.read();
    } catch (const PhraseTextError& error) {
        return std::string("refused: ") + error.what();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "read";
}

TEST(OwnPhraseFileTest, LivesBesideSetIni) {
    EXPECT_EQ(ownPhraseFilePath("/home/player/.config/vesprill/set.ini"),
              fs::path("/home/player/.config/vesprill/phrases.txt"));
}

// The byte order mark, CRLF endings and the comment line are all left out of what is read; the
// second read, after the file is rewritten, shows nothing is kept between reads.
TEST(OwnPhraseFileTest, ReadsTheFileAfreshEachTimeAndNeverWritesIt) {
    ScratchFolder folder;
    const OwnPhraseFile file(folder / "phrases.txt");
    EXPECT_FALSE(file.exists());

    // Read-only, as the program needs it to be no more.
    putFile(folder / "phrases.txt", "\xEF\xBB\xBF# 今週の漢字\r\n薔薇\r\n檸檬\r\n");
    // Read-only bits make any write by read() fail, so a passing test shows it does not write.
    fs::permissions(folder / "phrases.txt", fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.read(), (std::vector<std::string>{"薔薇", "檸檬"}));

    // Owner rights are given back so that putFile can rewrite the file.
    fs::permissions(folder / "phrases.txt", fs::perms::owner_all);
    putFile(folder / "phrases.txt", "鬱\n");
    EXPECT_EQ(file.read(), std::vector<std::string>{"鬱"});
    // Only phrases.txt is in the folder, holding what was put, so nothing was written beside it.
    EXPECT_EQ(folderContents(folder.path()),
              (std::map<std::string, std::string>{{"phrases.txt", "鬱\n"}}));
}

TEST(OwnPhraseFileTest, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    ScratchFolder folder;
    const fs::path path = folder / "phrases.txt";
    const OwnPhraseFile file(path);

    EXPECT_EQ(readFailure(file), path.string() + " を読めません: ファイルがありません");

    // A folder under the name counts as existing, yet reading it fails; the prefix and the length
    // are checked before the exact text, so a failure shows which part is wrong.
    fs::create_directory(path);
    EXPECT_TRUE(file.exists());
    const std::string directory = readFailure(file);
    EXPECT_TRUE(directory.starts_with(path.string() + " を読めません: ")) << directory;
    EXPECT_GT(directory.size(), (path.string() + " を読めません: ").size()) << "no reason given";
    EXPECT_EQ(directory, path.string() + " を読めません: ファイルではなくフォルダです");
    fs::remove(path);

    // What the file holds is refused by the parser, with its own message.
    // (Marked as UTF-8, so that the line is named.)
    putFile(path, "\xEF\xBB\xBF机\n\xFF\n");
    EXPECT_EQ(readFailure(file), "refused: phrases.txt の 2 行目は UTF-8 ではありません。");

    // The file gone after start-up.
    fs::remove(path);
    EXPECT_EQ(readFailure(file), path.string() + " を読めません: ファイルがありません");
}

TEST(OwnPhraseFileTest, AFileThePlayerMayNotReadIsRefusedNotTakenAsEmpty) {
    // The check runs as a user without privileges, since the owner_write-only bits stop only such
    // a user from reading; the lambda gives an empty string on a match and the failure text
    // otherwise, so a mismatch appears in the expectation.
    const std::string result = asUnprivilegedUser([]() -> std::string {
        ScratchFolder folder;
        const fs::path path = folder / "phrases.txt";
        putFile(path, "机\n");
        fs::permissions(path, fs::perms::owner_write);
        const std::string failure = readFailure(OwnPhraseFile(path));
        // Read rights are given back before the folder is left.
        fs::permissions(path, fs::perms::owner_all);
        const std::string expected = path.string() + " を読めません: 許可がありません";
        return failure == expected ? "" : failure;
    });
    EXPECT_EQ(result, "");
}

}  // namespace
}  // namespace vesprill
