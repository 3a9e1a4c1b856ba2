// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vesprill {

// Reading and replacing the whole text of an INI file on disk.

// The file's bytes; empty when the file does not exist. Throws std::system_error when it exists
// but cannot be read, so that a writer never mistakes an unreadable file for an empty one.
std::string loadProfileText(const std::filesystem::path& path);

// Replaces the file's text without ever leaving it half written: the new text goes to a
// temporary file beside it, which is then renamed over it. A symbolic link keeps pointing at
// the file it named, and the file keeps its owner, group and permissions. Where the folder
// allows no new file, or a new file could not be given the old one's owner or group, the file
// is rewritten in place instead; the file must then be readable too, so that a failure there
// can leave the old text as it was. A file that may not be written is left alone. Throws
// std::system_error on failure.
void saveProfileText(const std::filesystem::path& path, std::string_view text);

}  // namespace vesprill
