#include "settings/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

TEST(LoadProfileText, ReadsEveryByte) {
    ScratchFolder folder;
    const std::string bytes("[xy]\r\nx=1\r\n\0\xff", 13);
    putFile(folder / "set.ini", bytes);
    EXPECT_EQ(loadProfileText(folder / "set.ini"), bytes);
}

TEST(LoadProfileText, AMissingFileIsEmpty) {
    ScratchFolder folder;
    EXPECT_EQ(loadProfileText(folder / "set.ini"), "");
}

TEST(LoadProfileText, AFileThatCannotBeReadIsAnError) {
    ScratchFolder folder;
    fs::create_directory(folder / "set.ini");
    EXPECT_THROW(loadProfileText(folder / "set.ini"), std::system_error);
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
    fs::create_symlink("../real/set.ini", folder / "bin" / "middle.ini");
    fs::create_symlink("middle.ini", folder / "bin" / "set.ini");
    saveProfileText(folder / "bin" / "set.ini", "new\n");
    EXPECT_EQ(folderContents(folder / "bin"),
              (std::map<std::string, std::string>{{"middle.ini", "-> ../real/set.ini"},
                                                  {"set.ini", "-> middle.ini"}}));
    EXPECT_EQ(folderContents(folder / "real"),
              (std::map<std::string, std::string>{{"set.ini", "new\n"}}));
}

TEST(SaveProfileText, ADanglingLinkGetsItsTargetCreated) {
    ScratchFolder folder;
    fs::create_directories(folder / "real");
    fs::create_symlink(folder / "real" / "set.ini", folder / "set.ini");
    saveProfileText(folder / "set.ini", "new\n");
    EXPECT_TRUE(fs::is_symlink(folder / "set.ini"));
    EXPECT_EQ(fileText(folder / "real" / "set.ini"), "new\n");
}

TEST(SaveProfileText, FailsWhereNoFileCanBeMade) {
    ScratchFolder folder;
    EXPECT_THROW(saveProfileText(folder / "missing" / "set.ini", "x\n"), std::system_error);
    fs::create_directory(folder / "set.ini");
    EXPECT_THROW(saveProfileText(folder / "set.ini", "x\n"), std::system_error);
    EXPECT_TRUE(fs::is_empty(folder / "set.ini"));
}

// Each case runs as an ordinary user in a folder and on a file with the given permissions.
struct PermissionCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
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
        fs::permissions(place / "set.ini", c.file);
        fs::permissions(place, c.folder);
        bool threw = false;
        try {
            saveProfileText(place / "set.ini", "[xy]\nx=2\n");
        } catch (const std::system_error&) {
            threw = true;
        }
        fs::permissions(place, fs::perms::owner_all);
        const auto expected = std::map<std::string, std::string>{
            {"other.txt", "other\n"}, {"set.ini", c.written ? "[xy]\nx=2\n" : "[xy]\nx=1\n"}};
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
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a second user to own the file";
    }
    ScratchFolder folder;
    putFile(folder / "set.ini", "old\n");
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

}  // namespace
}  // namespace vesprill
