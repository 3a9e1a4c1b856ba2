// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_write_error.h"

#include <string>
#include <system_error>

#include "reasons/system_reason.h"

namespace vesprill {

// The message is built from the path alone, never from failure's own text; only a
// std::system_error with a usable code adds a reason after it.
std::runtime_error profileWriteError(const std::filesystem::path& path,
                                     const std::exception& failure) {
    // absolute() resolves a relative path against the current directory and lexically_normal()
    // drops "." and ".." parts, so "a/../set.ini" run from /opt/v shows as /opt/v/set.ini.
    std::string message =
        std::filesystem::absolute(path).lexically_normal().string() + " に書き込めません";
    // Both categories carry errno values on this system.
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    // A zero code, or a category other than generic or system, adds no reason, since its value
    // need not be an errno.
    if (system != nullptr && system->code().value() != 0 &&
        (system->code().category() == std::generic_category() ||
         system->code().category() == std::system_category())) {
        message += ": " + errnoReasonText(system->code().value());
    }
    return std::runtime_error(message);
}

}  // namespace vesprill
