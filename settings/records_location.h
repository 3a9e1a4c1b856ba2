// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "settings/set_ini_location.h"

namespace vesprill {

// Where the rounds are kept: records.sqlite beside set.ini while the user may write the
// executable's folder (the build tree, a per-user install, a portable copy); otherwise
// $XDG_DATA_HOME/vesprill/records.sqlite, or ~/.local/share/vesprill/records.sqlite when that
// is unset or not absolute, for the records are the player's data rather than settings.
std::filesystem::path recordsFile(const std::filesystem::path& executableFolder,
                                  const UserFolders& user);

// The same for the running program; chosen at the first call and kept for the run.
const std::filesystem::path& recordsFileOfThisProgram();

}  // namespace vesprill
