// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/records_location.h"

namespace vesprill {

namespace {

constexpr const char* kRecordsFileName = "records.sqlite";

}  // namespace

std::filesystem::path recordsFile(const std::filesystem::path& executableFolder,
                                  const UserFolders& user) {
    // Where set.ini is then kept too.
    if (userMayWrite(executableFolder)) {
        return executableFolder / kRecordsFileName;
    }
    const std::filesystem::path dataHome(user.dataHome);
    if (dataHome.is_absolute()) {
        return dataHome / "vesprill" / kRecordsFileName;
    }
    const std::filesystem::path home(user.home);
    if (home.is_absolute()) {
        return home / ".local" / "share" / "vesprill" / kRecordsFileName;
    }
    // With nowhere of the user's own to go, keeping a round fails beside the executable and
    // says so.
    return executableFolder / kRecordsFileName;
}

const std::filesystem::path& recordsFileOfThisProgram() {
    static const std::filesystem::path kFile = recordsFile(programFolder(), foldersOfThisUser());
    return kFile;
}

}  // namespace vesprill
