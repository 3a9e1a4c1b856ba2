// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>
#include <tuple>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Reads are expected to hand back the stored bytes unchanged, with no line-end translation and no
// stop at a NUL.
TEST(LoadProfileText, ReadsEveryByte) {
    ScratchFolder folder;
    // The explicit length 13 keeps the embedded NUL: 4 bytes for [xy], 2 for CRLF, 3 for x=1, 2
    // for CRLF, then the NUL and 0xff.
    const std::string bytes("[xy]\r\nx=1\r\n\0\xff", 13);
    putFile(folder / "set.ini", bytes);
    EXPECT_EQ(loadProfileText(folder / "set.ini"), bytes);
}

TEST(LoadProfileText, AMissingFileIsEmpty) {
    ScratchFolder folder;
    // A path with no file behind it is expected to read as empty text rather than throw, unlike
    // the unreadable cases in the next test.
    EXPECT_EQ(loadProfileText(folder / "set.ini"), "");
}

TEST(LoadProfileText, AFileThatCannotBeReadIsAnError) {
    ScratchFolder folder;
    fs::create_directory(folder / "set.ini");
    EXPECT_THROW(loadProfileText(folder / "set.ini"), std::system_error);
    // The mode-none file is checked as an unprivileged user, because root passes permission checks
    // and would read it. The lambda returns an empty string on the expected throw and a message
    // otherwise, so a failure shows what happened.
    const std::string unprivileged = asUnprivilegedUser([&] {
        putFile(folder / "locked.ini", "[xy]\n");
        fs::permissions(folder / "locked.ini", fs::perms::none);
        try {
            loadProfileText(folder / "locked.ini");
        } catch (const std::system_error&) {
            return std::string();
        }
        return std::string("an unreadable file read as if empty");
    });
    EXPECT_EQ(unprivileged, "");
}

TEST(SaveProfileText, CreatesTheFileWithTheUsersDefaultMode) {
    ScratchFolder folder;
    // With the mask at 022, the expected mode is 0666 without group and others write, that is
    // 0644. The old mask is put back straight after the call so later tests are unaffected.
    const mode_t mask = ::umask(022);
    saveProfileText(folder / "set.ini", "[xy]\nx=1\n");
    ::umask(mask);
    EXPECT_EQ(fileText(folder / "set.ini"), "[xy]\nx=1\n");
    EXPECT_EQ(fs::status(folder / "set.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST(SaveProfileText, ReplacesTheTextKeepsTheModeAndLeavesNothingElse) {
    ScratchFolder folder;
    // The old text is longer than the new one, so any tail left behind would show. The map holding
    // only set.ini shows that no helper file stays, and the 0640 mode set below must survive.
    putFile(folder / "set.ini", "a much longer old text than the new one\n");
    fs::permissions(folder / "set.ini",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    saveProfileText(folder / "set.ini", "new\n");
    EXPECT_EQ(folderContents(folder.path()),
              (std::map<std::string, std::string>{{"set.ini", "new\n"}}));
    EXPECT_EQ(fs::status(folder / "set.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(SaveProfileText, WritesThroughSymbolicLinks) {
    ScratchFolder folder;
    fs::create_directories(folder / "real");
    fs::create_directories(folder / "bin");
    putFile(folder / "real" / "set.ini", "old\n");
    // Relative link targets resolve from the link's own folder: bin/set.ini leads to
    // bin/middle.ini, which leads to real/set.ini.
    fs::create_symlink("../real/set.ini", folder / "bin" / "middle.ini");
    fs::create_symlink("middle.ini", folder / "bin" / "set.ini");
    saveProfileText(folder / "bin" / "set.ini", "new\n");
    // Both links must still be links with their targets unchanged, while only the real file gets
    // the new text.
    EXPECT_EQ(folderContents(folder / "bin"),
              (std::map<std::string, std::string>{{"middle.ini", "-> ../real/set.ini"},
                                                  {"set.ini", "-> middle.ini"}}));
    EXPECT_EQ(folderContents(folder / "real"),
              (std::map<std::string, std::string>{{"set.ini", "new\n"}}));
}

TEST(SaveProfileText, ADanglingLinkGetsItsTargetCreated) {
    ScratchFolder folder;
    fs::create_directories(folder / "real");
    // The link points at a file that does not exist yet; after the save the link must still be a
    // link and its target must hold the text.
    fs::create_symlink(folder / "real" / "set.ini", folder / "set.ini");
    saveProfileText(folder / "set.ini", "new\n");
    EXPECT_TRUE(fs::is_symlink(folder / "set.ini"));
    EXPECT_EQ(fileText(folder / "real" / "set.ini"), "new\n");
}

TEST(SaveProfileText, FailsWhereNoFileCanBeMade) {
    ScratchFolder folder;
    EXPECT_THROW(saveProfileText(folder / "missing" / "set.ini", "x\n"), std::system_error);
    fs::create_directory(folder / "set.ini");
    // With a directory at the path the save must throw and leave nothing inside that directory.
    EXPECT_THROW(saveProfileText(folder / "set.ini", "x\n"), std::system_error);
    EXPECT_TRUE(fs::is_empty(folder / "set.ini"));
}

// Each case runs as an ordinary user in a folder and on a file with the given permissions.
struct PermissionCase {
    const char* name;
    // Applied to the folder after its two files are made, since a folder without write permission
    // allows no new files.
    fs::perms folder;
    // Mode of set.ini, which must be the same after the save whether or not the save succeeded.
    fs::perms file;
    // Whether the save must succeed with the new text; when false it must throw and leave the old
    // text.
    bool written;
};

class SaveProfileTextPermissionTest : public testing::TestWithParam<PermissionCase> {};

TEST_P(SaveProfileTextPermissionTest, WritesWhereAllowedAndChangesNothingElse) {
    const PermissionCase& c = GetParam();
    ScratchFolder folder;
    const fs::path place = folder / "place";
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        fs::create_directory(place);
        putFile(place / "set.ini", "[xy]\nx=1\n");
        putFile(place / "other.txt", "other\n");
        // The file's mode is set first and the folder is restricted last, because nothing could be
        // created in it afterwards.
        fs::permissions(place / "set.ini", c.file);
        fs::permissions(place, c.folder);
        bool threw = false;
        try {
            saveProfileText(place / "set.ini", "[xy]\nx=2\n");
        } catch (const std::system_error&) {
            threw = true;
        }
        // Full owner rights come back before the folder is inspected and later removed.
        fs::permissions(place, fs::perms::owner_all);
        const auto expected = std::map<std::string, std::string>{
            {"other.txt", "other\n"}, {"set.ini", c.written ? "[xy]\nx=2\n" : "[xy]\nx=1\n"}};
        // A throw must happen exactly when no write is expected. For ReadOnlyFile, written is
        // false, so a save that returns normally yields the second message.
        if (threw == c.written) {
            return threw ? "threw although it could write" : "did not report the failure";
        }
        if (folderContents(place) != expected) {
            return "the folder holds something else";
        }
        if (fs::status(place / "set.ini").permissions() != c.file) {
            return "the file's mode changed";
        }
        return "";
    });
    EXPECT_EQ(result, "");
}

// The owner may list and enter but not create, remove or rename entries, so ReadOnlyFolderInPlace
// can pass only if the existing file is written where it is.
constexpr fs::perms kReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec;
constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;

INSTANTIATE_TEST_SUITE_P(
    Modes, SaveProfileTextPermissionTest,
    testing::Values(PermissionCase{"WritableFolder", fs::perms::owner_all, kReadWrite, true},
                    PermissionCase{"ReadOnlyFolderInPlace", kReadOnlyFolder, kReadWrite, true},
                    PermissionCase{"ReadOnlyFile", fs::perms::owner_all, fs::perms::owner_read,
                                   false},
                    PermissionCase{"ReadOnlyBoth", kReadOnlyFolder, fs::perms::owner_read, false}),
    [](const testing::TestParamInfo<PermissionCase>& info) { return info.param.name; });

TEST(SaveProfileText, AnotherUsersFileKeepsItsOwner) {
    // Only root can leave a root-owned file for the unprivileged writer, so elsewhere the test is
    // skipped.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a second user to own the file";
    }
    ScratchFolder folder;
    putFile(folder / "set.ini", "old\n");
    // Mode all lets the writer open the root-owned file. The checks below require owner 0, the new
    // text and no second entry.
    fs::permissions(folder / "set.ini", fs::perms::all);
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        saveProfileText(folder / "set.ini", "new\n");
        return "";
    });
    EXPECT_EQ(result, "");
    struct stat status {};
    ASSERT_EQ(::stat((folder / "set.ini").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(fileText(folder / "set.ini"), "new\n");
    EXPECT_EQ(folderContents(folder.path()).size(), 1u);
}

// A write that fails part way, here at a file-size limit as a full disk or a quota would: the
// old text stays whole whichever way the file is written, and the failure is reported.
struct FailedWriteCase {
    const char* name;
    // Applied after the owners are set; kReadOnlyFolder leaves no room for a new file.
    fs::perms folder;
    // Who owns set.ini; the writer is the ordinary user the check runs as.
    bool ownedByRoot;
    // Gives set.ini group 0 while the writer still owns it; takes effect only when running as
    // root.
    bool groupOfRoot;
};

// Over the limit, so that the write itself fails part way; or under it, so that the room for
// the longer new text cannot be had.
const std::string kLongOldText = "[xy]\nx=1234\ny=5678\n;\n";
// 9 bytes, under the 16-byte limit; kLongOldText and the new text are both 21 bytes, over it.
const std::string kShortOldText = "[xy]\nx=1\n";

class SaveProfileTextFailedWriteTest
    : public testing::TestWithParam<std::tuple<FailedWriteCase, std::string>> {};

TEST_P(SaveProfileTextFailedWriteTest, LeavesTheOldTextWhole) {
    const FailedWriteCase& c = std::get<0>(GetParam());
    const std::string& old = std::get<1>(GetParam());
    const bool root = ::geteuid() == 0;
    if ((c.ownedByRoot || c.groupOfRoot) && !root) {
        GTEST_SKIP() << "needs root to make a file whose owner or group the writer cannot give "
                        "a new file: an ordinary user can give no file a group they are not in";
    }
    const std::string text = "[xy]\nx=-1000\ny=-2000\n";
    // RLIMIT_FSIZE caps how large any write may make a file. The assertions keep the split valid:
    // 9 is below 16, and 16 is below 21.
    constexpr rlim_t kLimit = 16;
    ASSERT_LT(kShortOldText.size(), kLimit);
    ASSERT_LT(kLimit, kLongOldText.size());
    ASSERT_LT(kLimit, text.size());

    ScratchFolder folder;
    const fs::path place = folder / "place";
    fs::create_directory(place);
    putFile(place / "set.ini", old);
    fs::permissions(place / "set.ini", c.ownedByRoot ? fs::perms::all : kReadWrite);
    if (root) {
        // The folder goes to kNobodyUser so the writer owns it. Group 0 is used whenever either
        // flag is set, so InPlaceGroupNotTheWriters keeps kNobodyUser as owner with group 0.
        const uid_t owner = c.ownedByRoot ? 0 : kNobodyUser;
        const gid_t group = c.ownedByRoot || c.groupOfRoot ? 0 : kNobodyGroup;
        ASSERT_EQ(::chown(place.c_str(), kNobodyUser, kNobodyGroup), 0);
        ASSERT_EQ(::chown((place / "set.ini").c_str(), owner, group), 0);
    }
    fs::permissions(place, c.folder);

    // A child process keeps the limit and the ignored signal out of the test runner, and drops to
    // kNobodyUser when run as root.
    const std::string result = inChildProcess([&]() -> std::string {
        const rlimit limit{kLimit, kLimit};
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process, so it surfaces as file_too_large.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
            return "could not set the file-size limit";
        }
        try {
            saveProfileText(place / "set.ini", text);
            return "did not report the failure";
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_too_large) {
                return std::string("failed for another reason: ") + error.what();
            }
        }
        return "";
    });
    EXPECT_EQ(result, "");
    const std::string left = fileText(place / "set.ini");
    // The old text must be intact byte for byte whichever way the save went; the counts show how
    // much was lost.
    EXPECT_EQ(left, old) << left.size() << " of " << old.size() << " bytes left";
    EXPECT_EQ(folderContents(place).size(), 1u);
}

// Each of the four ways is combined with both old texts, giving eight cases, named for example
// ReplacedShorterThanTheLimit.
INSTANTIATE_TEST_SUITE_P(
    Ways, SaveProfileTextFailedWriteTest,
    testing::Combine(
        testing::Values(
            // A new file renamed over the old one.
            FailedWriteCase{"Replaced", fs::perms::owner_all, false, false},
            // In place: the folder allows no new file.
            FailedWriteCase{"InPlaceReadOnlyFolder", kReadOnlyFolder, false, false},
            // In place: a new file could not be given the old one's owner.
            FailedWriteCase{"InPlaceAnotherUsersFile", fs::perms::owner_all, true, false},
            // In place: the writer's own file, in a group the writer is not in.
            FailedWriteCase{"InPlaceGroupNotTheWriters", fs::perms::owner_all, false, true}),
        testing::Values(kLongOldText, kShortOldText)),
    [](const testing::TestParamInfo<std::tuple<FailedWriteCase, std::string>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == kLongOldText
                                                                ? "LongerThanTheLimit"
                                                                : "ShorterThanTheLimit");
    });

}  // namespace
}  // namespace vesprill
