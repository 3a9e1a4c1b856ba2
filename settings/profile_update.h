// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>

#include "settings/private_profile.h"

namespace vesprill {

// Reads the INI file, lets change alter its lines and writes it back, keeping every other byte
// as it was; makes the file's folder when it is missing. An unreadable file is not overwritten.
// Throws std::runtime_error "<path> に書き込めません: <the system's reason>" when the file
// cannot be read or written.
void updateProfileFile(const std::filesystem::path& path,
                       const std::function<void(PrivateProfile&)>& change);

}  // namespace vesprill
