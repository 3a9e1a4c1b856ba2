// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace vesprill {

// What the choice of set.ini's folder, and of the records' beside it, takes from the user's
// environment.
struct UserFolders {
    std::string configHome;     // XDG_CONFIG_HOME; empty when unset
    std::string home;           // the user's home folder; empty when unknown
    std::string dataHome = {};  // XDG_DATA_HOME; empty when unset
};

// The folder of the running program's executable.
std::filesystem::path programFolder();

// The running user's, from the environment and the account.
UserFolders foldersOfThisUser();

// Whether the user may make files in the folder, as the program runs now.
bool userMayWrite(const std::filesystem::path& folder);

// The folder set.ini is kept in, and where files a player keeps beside it belong.
//
// While the user may write the executable's own folder (a portable copy, a per-user install,
// the build tree) set.ini stays beside the executable. A system-wide or read-only install
// keeps it per user instead, in $XDG_CONFIG_HOME/vesprill, or ~/.config/vesprill when that
// is unset or not absolute, so that every close does not fail on a folder nobody may write.
// The per-user folder need not exist yet; it is made when set.ini is first written.
std::filesystem::path setIniFolder(const std::filesystem::path& executableFolder,
                                   const UserFolders& user);

// The same for the running program, from its executable and environment. Chosen at the first
// call and kept, so that set.ini and what lies beside it are looked for in one place for the
// whole run, whatever happens to the folders meanwhile.
const std::filesystem::path& setIniFolderOfThisProgram();

}  // namespace vesprill
