// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/set_ini_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <stdexcept>

#include "scratch_folder.h"
#include "settings/position_file.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// The four enums each choose one part of a case: the program folder's permissions, whether a
// set.ini already sits in it and how it may be accessed, the config home passed to setIniFolder,
// and the folder the test expects back.
enum class Folder { Writable, ReadOnly };
enum class ExistingFile { None, Writable, ReadOnly };
enum class ConfigHome { Unset, Absolute, Relative };
enum class Expected { BesideProgram, UnderConfigHome, UnderHome };

struct LocationCase {
    const char* name;
    Folder folder;
    ExistingFile existing;
    ConfigHome configHome;
    Expected expected;
    // False when the case expects PositionFile::write to throw std::runtime_error; the test then
    // accepts that exception and fails if the write goes through.
    bool writeSucceeds;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const LocationCase& c, std::ostream* out) {
    *out << c.name;
}

class SetIniLocationTest : public testing::TestWithParam<LocationCase> {};

// Real folders and permissions, as an ordinary user: whether the program's folder may be
// written decides, and a close then writes the position where the choice points.
TEST_P(SetIniLocationTest, ChoosesTheFolderAndTheFirstWriteLandsThere) {
    const LocationCase& c = GetParam();
    // The whole case runs inside the check, so the folders and permissions belong to the same user
    // whose access setIniFolder probes; a non-empty returned text is the failure message.
    const std::string result = asUnprivilegedUser([&c]() -> std::string {
        ScratchFolder scratch;
        const fs::path program = scratch / "program";
        const fs::path home = scratch / "home";
        fs::create_directory(program);
        fs::create_directory(home);
        if (c.existing != ExistingFile::None) {
            putFile(program / "set.ini", "[xy]\nx=1\ny=2\n; mine\n");
            if (c.existing == ExistingFile::ReadOnly) {
                // Owner read only: the existing file can be read but not rewritten by a non-root
                // owner.
                fs::permissions(program / "set.ini", fs::perms::owner_read);
            }
        }
        if (c.folder == Folder::ReadOnly) {
            // Read and execute without write: files inside can still be opened, but nothing new
            // can be created in the folder.
            fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
        }
        // Absolute points into the scratch folder, Relative is the bare name config, which the
        // cases expect to be passed over for home/.config, and Unset passes an empty text.
        const std::string configHome = c.configHome == ConfigHome::Absolute   ? scratch / "config"
                                       : c.configHome == ConfigHome::Relative ? "config"
                                                                              : "";
        // For example, ReadOnlyFolderConfigHomeSet expects scratch/config/vesprill and
        // ReadOnlyFolderConfigHomeUnset expects scratch/home/.config/vesprill.
        const fs::path expected = c.expected == Expected::BesideProgram ? program
                                  : c.expected == Expected::UnderConfigHome
                                      ? scratch / "config" / "vesprill"
                                      : home / ".config" / "vesprill";

        const fs::path chosen = setIniFolder(program, {configHome, home.string()});
        if (chosen != expected) {
            return "chose " + chosen.string();
        }
        // Choosing must create nothing: for a per-user folder even its parent may not exist yet,
        // so making the folders is left to the first write.
        if (c.expected != Expected::BesideProgram && fs::exists(chosen.parent_path())) {
            return "choosing made a folder";
        }

        try {
            PositionFile(chosen / "set.ini").write({250, 150});
        } catch (const std::runtime_error& error) {
            return c.writeSucceeds ? std::string("write failed: ") + error.what() : "";
        }
        if (!c.writeSucceeds) {
            return "the write succeeded";
        }
        const std::string text = fileText(chosen / "set.ini");
        // Only a set.ini that already sat beside the program keeps its comment line and has its
        // numbers replaced in place; a new file holds just the section and the two keys.
        const std::string want =
            c.expected == Expected::BesideProgram && c.existing != ExistingFile::None
                ? "[xy]\nx=250\ny=150\n; mine\n"
                : "[xy]\nx=250\ny=150\n";
        if (text != want) {
            return "set.ini holds " + text;
        }
        if (c.expected != Expected::BesideProgram) {
            // The umask can only be read by setting it, so it is set to 0 and straight back; with
            // a mask of 022 both new folders must be 0755.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            const auto mode = [](const fs::path& path) {
                return static_cast<mode_t>(fs::status(path).permissions());
            };
            if (mode(chosen) != (0777 & ~mask) || mode(chosen.parent_path()) != (0777 & ~mask)) {
                return "the new folders do not have the user's default permissions";
            }
            if (fs::exists(program / "set.ini") &&
                fileText(program / "set.ini") != "[xy]\nx=1\ny=2\n; mine\n") {
                return "the file beside the program changed";
            }
        }
        return "";
    });
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetIniLocationTest,
    testing::Values(
        LocationCase{"WritableFolderNoFile", Folder::Writable, ExistingFile::None,
                     ConfigHome::Absolute, Expected::BesideProgram, true},
        LocationCase{"WritableFolderWithFile", Folder::Writable, ExistingFile::Writable,
                     ConfigHome::Unset, Expected::BesideProgram, true},
        // The user's read-only set.ini is theirs to keep: the write fails and says so.
        LocationCase{"WritableFolderReadOnlyFile", Folder::Writable, ExistingFile::ReadOnly,
                     ConfigHome::Absolute, Expected::BesideProgram, false},
        LocationCase{"ReadOnlyFolderConfigHomeSet", Folder::ReadOnly, ExistingFile::None,
                     ConfigHome::Absolute, Expected::UnderConfigHome, true},
        LocationCase{"ReadOnlyFolderConfigHomeUnset", Folder::ReadOnly, ExistingFile::None,
                     ConfigHome::Unset, Expected::UnderHome, true},
        LocationCase{"ReadOnlyFolderConfigHomeRelative", Folder::ReadOnly, ExistingFile::None,
                     ConfigHome::Relative, Expected::UnderHome, true},
        // The folder decides, not the file: a writable set.ini in it is not used.
        LocationCase{"ReadOnlyFolderWritableFile", Folder::ReadOnly, ExistingFile::Writable,
                     ConfigHome::Unset, Expected::UnderHome, true},
        LocationCase{"ReadOnlyFolderReadOnlyFile", Folder::ReadOnly, ExistingFile::ReadOnly,
                     ConfigHome::Absolute, Expected::UnderConfigHome, true}),
    [](const testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

// Runs with the tests' own user: a folder that does not exist cannot be written by anyone, so the
// choice falls to home/.config/vesprill.
TEST(SetIniLocation, AFolderThatIsNotThereCannotBeWritten) {
    ScratchFolder scratch;
    EXPECT_EQ(setIniFolder(scratch / "gone", {"", (scratch / "home").string()}),
              scratch / "home" / ".config" / "vesprill");
}

// With the folder read-only, a relative config home and an empty home, no per-user folder can be
// formed, and the program's own folder is kept.
TEST(SetIniLocation, WithNoHomeTheFileStaysBesideTheProgram) {
    const std::string result = asUnprivilegedUser([]() -> std::string {
        ScratchFolder scratch;
        fs::permissions(scratch.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const fs::path chosen = setIniFolder(scratch.path(), {"relative", ""});
        return chosen == scratch.path() ? "" : "chose " + chosen.string();
    });
    EXPECT_EQ(result, "");
}

// Equal addresses show both calls return a reference to one stored path, so the choice is made
// once per run.
TEST(SetIniLocation, TheRunningProgramKeepsItsFirstChoice) {
    const fs::path& first = setIniFolderOfThisProgram();
    EXPECT_EQ(&first, &setIniFolderOfThisProgram());
    EXPECT_EQ(defaultPositionFilePath(), first / "set.ini");
}

}  // namespace
}  // namespace vesprill
