// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scratch_folder.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vesprill {

ScratchFolder::ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "settings-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX inside the buffer and creates the folder, so the
    // changed string becomes the path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
    // An unprivileged check has to reach what it is given inside.
    std::filesystem::permissions(path_, std::filesystem::perms::all);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Every directory below is opened up again before removal, since one left without write or
    // search permission would stop remove_all. Links are skipped so no change reaches outside, and
    // errors are ignored so the destructor does not throw.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::all, ignored);
        }
    }
    std::filesystem::remove_all(path_, ignored);
}

std::string fileText(const std::filesystem::path& path) {
    // Binary mode keeps CRLF and NUL bytes exactly as stored.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void putFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Links are checked first and shown by their target without being followed, since
        // is_directory would follow a link to a folder.
        if (entry.is_symlink()) {
            contents[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            contents[name] = "<dir>";
        } else {
            contents[name] = fileText(entry.path());
        }
    }
    return contents;
}

std::string asUnprivilegedUser(const std::function<std::string()>& check) {
    // Without root there is no user to drop to, so the check runs here; under root it runs in a
    // child that becomes kNobodyUser.
    if (::geteuid() != 0) {
        return check();
    }
    return inChildProcess(check);
}

std::string inChildProcess(const std::function<std::string()>& check) {
    int channel[2];
    if (::pipe(channel) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return "fork failed";
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        // Groups are dropped before the user, because after setuid the process may no longer
        // change them.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobodyGroup) != 0 ||
                                 ::setuid(kNobodyUser) != 0)) {
            result = "could not become nobody";
        } else {
            try {
                // Exceptions become a message, since one escaping the child would never reach the
                // parent's test.
                result = check();
            } catch (const std::exception& error) {
                result = std::string("unexpected exception: ") + error.what();
            }
        }
        // _exit skips exit handlers and stream flushes that belong to the parent; a failed write
        // exits with 2, which the parent reports.
        if (::write(channel[1], result.data(), result.size()) < 0) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    ssize_t got;
    // The parent closed its write end, so read returns 0 once the child exits, after the whole
    // result has arrived in 512-byte chunks.
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A killed child or a non-zero exit yields a fixed message instead of any partial output.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the unprivileged check did not finish";
    }
    return result;
}

}  // namespace vesprill
