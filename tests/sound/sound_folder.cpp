// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/sound_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vesprill {

namespace fs = std::filesystem;

// The current folder is remembered before anything else, so the destructor can return to it.
SoundFolder::SoundFolder() : previous_(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "vesprill-sound-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the pattern in place, which is why the pattern is passed as
    // writable data.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
    for (const char* name : {"321go.wav", "next word.wav", "リズム.mid"}) {
        fs::copy_file(fs::path(VESPRILL_SOUNDS_DIR) / name, path_ / name);
    }
    // The folder is changed last, so relative names such as "リズム.mid" find the copied files.
    fs::current_path(path_);
}

// Uses the error_code overloads so the destructor never throws, and leaves the folder before
// removing it.
SoundFolder::~SoundFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void SoundFolder::put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

std::string oneTrackMidi(const std::string& events) {
    std::string bytes("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14);
    bytes += "MTrk";
    // Only the low byte of the size is written into the MTrk length, so events must be shorter
    // than 256 bytes.
    bytes += std::string{'\0', '\0', '\0', static_cast<char>(events.size())};
    return bytes + events;
}

std::string defaultSound(const std::string& name) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(fs::path(VESPRILL_SOUNDS_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vesprill
