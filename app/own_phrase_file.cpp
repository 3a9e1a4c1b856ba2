// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/own_phrase_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "game/hiragana.h"
#include "game/phrase_text.h"
#include "reasons/system_reason.h"
#include "game/hiragana.h"
#include "ui/main_window.h"

namespace vesprill {

namespace {

// The file's bytes into text; the system's errno when they cannot be read, so that the message
// gives the player's reason rather than a library's.
int readWholeFile(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int failure = 0;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        failure = errno;
    } else if (S_ISDIR(status.st_mode)) {
        failure = EISDIR;
    }
    char buffer[16384];
    while (failure == 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno != EINTR) {
            failure = errno;
        } else if (got == 0) {
            break;
        } else if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return failure;
}

}  // namespace

OwnPhraseFile::OwnPhraseFile(std::filesystem::path path) : path_(std::move(path)) {}

bool OwnPhraseFile::exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

PhraseList OwnPhraseFile::readList() const {
    std::string bytes;
    if (const int failure = readWholeFile(path_, bytes); failure != 0) {
        throw std::runtime_error(std::filesystem::absolute(path_).lexically_normal().string() +
                                 " を読めません: " + errnoReasonText(failure));
    }
    PhraseList list = parsePhraseList(bytes);
    // Shown in hiragana, as the dictionary's readings are: a player may write them in katakana.
    for (std::string& reading : list.readings) {
        reading = katakanaToHiragana(reading);
    }
    return list;
}

std::filesystem::path ownPhraseFilePath(const std::filesystem::path& setIniPath) {
    return setIniPath.parent_path() / "phrases.txt";
}

void offerOwnWordsIfPresent(MainWindow& window, const std::filesystem::path& setIniPath) {
    const OwnPhraseFile file(ownPhraseFilePath(setIniPath));
    if (file.exists()) {
        window.offerOwnWords([file] { return file.readList(); });
    }
}

}  // namespace vesprill
