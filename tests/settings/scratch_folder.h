// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <sys/types.h>

namespace vesprill {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string fileText(const std::filesystem::path& path);
void putFile(const std::filesystem::path& path, const std::string& text);

// Every entry of a folder by name, with a file's text or "<dir>" or "-> target" for a link.
std::map<std::string, std::string> folderContents(const std::filesystem::path& folder);

// Runs the check as an ordinary user, since root may write anything whatever the permissions
// say: in a child process as "nobody" when the tests run as root. The check returns an empty
// text when it passes, or what went wrong.
std::string asUnprivilegedUser(const std::function<std::string()>& check);

// The user an unprivileged check runs as when the tests run as root.
inline constexpr uid_t kNobodyUser = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// Runs the check in a child process of its own, so that it may change the process's limits and
// signal handling; as "nobody" when the tests run as root. Returns what the check returned.
std::string inChildProcess(const std::function<std::string()>& check);

}  // namespace vesprill
