// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/set_ini_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vesprill {

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// HOME first, as every other program reads it; the account's entry when HOME is unusable.
std::string homeFolder() {
    std::string home = environmentValue("HOME");
    if (std::filesystem::path(home).is_absolute()) {
        return home;
    }
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return "";
}

}  // namespace

// Writing set.ini there means making a file in the folder, which takes both bits. The
// effective ids decide, as they do for the write itself; a read-only mount answers no too.
bool userMayWrite(const std::filesystem::path& folder) {
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

UserFolders foldersOfThisUser() {
    return {environmentValue("XDG_CONFIG_HOME"), homeFolder(), environmentValue("XDG_DATA_HOME")};
}

std::filesystem::path setIniFolder(const std::filesystem::path& executableFolder,
                                   const UserFolders& user) {
    if (userMayWrite(executableFolder)) {
        return executableFolder;
    }
    const std::filesystem::path configHome(user.configHome);
    if (configHome.is_absolute()) {
        return configHome / "vesprill";
    }
    const std::filesystem::path home(user.home);
    if (home.is_absolute()) {
        return home / ".config" / "vesprill";
    }
    // With nowhere of the user's own to go, the write fails beside the executable and says so.
    return executableFolder;
}

const std::filesystem::path& setIniFolderOfThisProgram() {
    static const std::filesystem::path kFolder = setIniFolder(programFolder(), foldersOfThisUser());
    return kFolder;
}

}  // namespace vesprill
