// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_file.h"

#include <SDL2/SDL_rwops.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace vesprill {

namespace {

// Takes errno before the message is built, since building it may change errno; a zero errno gets
// the fixed text instead of strerror's.
[[noreturn]] void failWithErrno(const std::string& name) {
    const int code = errno;
    throw std::runtime_error(name + ": " + (code != 0 ? std::strerror(code) : "原因不明のエラー"));
}

}  // namespace

SoundFile::SoundFile(std::string name) : name_(std::move(name)) {
    // Cleared so that a failure which sets no errno gets the fixed text, not a stale code.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name_.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) {
        failWithErrno(name_);
    }
    std::uint8_t block[8192];
    // Reads 8192-byte blocks until one comes back short; end of file and a read error both stop
    // the loop, and ferror below tells them apart.
    for (;;) {
        const std::size_t got = std::fread(block, 1, sizeof block, file.get());
        bytes_.insert(bytes_.end(), block, block + got);
        if (got < sizeof block) {
            break;
        }
    }
    // A directory opens fine on Linux and fails only here, with EISDIR.
    if (std::ferror(file.get()) != 0) {
        failWithErrno(name_);
    }
}

SoundFile::SoundFile(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

bool SoundFile::isRiffWave() const {
    return startsWith("RIFF") && hasAt(8, "WAVE");
}

bool SoundFile::isStandardMidi() const {
    // Fourteen bytes cover the fixed header fields read below; byteAt would throw on a shorter
    // file.
    if (!startsWith("MThd") || size() < 14) {
        return false;
    }
    const std::uint32_t headerLength = bigEndian(4, 4);
    const std::uint32_t format = bigEndian(8, 2);
    const std::uint32_t tracks = bigEndian(10, 2);
    const std::uint32_t division = bigEndian(12, 2);
    if (headerLength < 6 || format > 2 || tracks == 0 || division == 0) {
        return false;
    }
    // Widened before adding, so a huge header length cannot wrap. With the usual length of 6, the
    // first track starts at 14 and needs its 8-byte tag and length.
    const std::size_t firstTrack = 8 + std::size_t{headerLength};
    return hasAt(firstTrack, "MTrk") && size() >= firstTrack + 8;
}

std::uint32_t SoundFile::bigEndian(std::size_t offset, int bytes) const {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // Most significant byte first: bytes 00 60 read as 96.
        value = (value << 8) | byteAt(offset + static_cast<std::size_t>(i));
    }
    return value;
}

bool SoundFile::startsWith(std::string_view magic) const {
    return hasAt(0, magic);
}

bool SoundFile::hasAt(std::size_t offset, std::string_view magic) const {
    return bytes_.size() >= offset + magic.size() &&
           std::memcmp(bytes_.data() + offset, magic.data(), magic.size()) == 0;
}

SDL_RWops* SoundFile::open() const {
    return SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
}

}  // namespace vesprill
