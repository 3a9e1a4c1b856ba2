// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace vesprill {

// The failure to write set.ini (or a file like it) as the player reads it: "<full path>
// に書き込めません", with the system's reason after it when the failure came from the system.
std::runtime_error profileWriteError(const std::filesystem::path& path,
                                     const std::exception& failure);

}  // namespace vesprill
