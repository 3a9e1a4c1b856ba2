// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_update.h"

#include <exception>
#include <stdexcept>

#include "settings/profile_file.h"
#include "settings/profile_write_error.h"

namespace vesprill {

void updateProfileFile(const std::filesystem::path& path,
                       const std::function<void(PrivateProfile&)>& change) {
    try {
        // A missing file loads as empty text, but an unreadable one throws here, before anything
        // is written.
        PrivateProfile profile(loadProfileText(path));
        change(profile);
        std::filesystem::create_directories(path.parent_path());
        saveProfileText(path, profile.text());
    } catch (const std::exception& failure) {
        // Any std::exception from loading, from change or from saving leaves as
        // profileWriteError's error for this path.
        throw profileWriteError(path, failure);
    }
}

}  // namespace vesprill
