// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_font_stack.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sound/sound_font_subset.h"

namespace vesprill {

namespace {

// Why the soundfont could not be loaded: the system's reason when it cannot be read at all.
std::string soundFontFailure(const std::string& path) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string reason = "not a soundfont FluidSynth can load";
    if (file == nullptr) {
        reason = errno != 0 ? std::strerror(errno) : "原因不明のエラー";
    } else {
        std::fclose(file);
    }
    return path + ": " + reason + "; the music is played with this soundfont, " +
           "which comes with the Debian package timgm6mb-soundfont";
}

// The loader's files: a part in memory while this thread loads it under the part's own
// name, and otherwise the file of that name. FluidSynth reopens a soundfont loaded whole
// whenever a piece chooses an instrument, from the audio thread, and finds the file then.
struct PendingPart {
    const std::string* name = nullptr;
    const std::vector<std::uint8_t>* bytes = nullptr;
};
thread_local PendingPart pendingPart;

struct OpenSoundFont {
    std::FILE* file = nullptr;
    const std::vector<std::uint8_t>* bytes = nullptr;
    fluid_long_long_t position = 0;
};

void* openSoundFont(const char* name) {
    if (pendingPart.name != nullptr && *pendingPart.name == name) {
        return new OpenSoundFont{nullptr, pendingPart.bytes, 0};
    }
    std::FILE* file = std::fopen(name, "rb");
    return file != nullptr ? new OpenSoundFont{file, nullptr, 0} : nullptr;
}

int readSoundFont(void* into, fluid_long_long_t count, void* handle) {
    auto* open = static_cast<OpenSoundFont*>(handle);
    if (open->file != nullptr) {
        return count >= 0 && std::fread(into, 1, static_cast<std::size_t>(count), open->file) ==
                                 static_cast<std::size_t>(count)
                   ? FLUID_OK
                   : FLUID_FAILED;
    }
    const auto size = static_cast<fluid_long_long_t>(open->bytes->size());
    if (count < 0 || count > size - open->position) {
        return FLUID_FAILED;
    }
    std::memcpy(into, open->bytes->data() + open->position, static_cast<std::size_t>(count));
    open->position += count;
    return FLUID_OK;
}

int seekSoundFont(void* handle, fluid_long_long_t offset, int origin) {
    auto* open = static_cast<OpenSoundFont*>(handle);
    if (open->file != nullptr) {
        return fseeko(open->file, static_cast<off_t>(offset), origin) == 0 ? FLUID_OK
                                                                           : FLUID_FAILED;
    }
    const auto size = static_cast<fluid_long_long_t>(open->bytes->size());
    const fluid_long_long_t base = origin == SEEK_SET   ? 0
                                   : origin == SEEK_CUR ? open->position
                                                        : size;
    if (offset < -base || offset > size - base) {
        return FLUID_FAILED;
    }
    open->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellSoundFont(void* handle) {
    auto* open = static_cast<OpenSoundFont*>(handle);
    if (open->file != nullptr) {
        const off_t position = ftello(open->file);
        return position >= 0 ? position : FLUID_FAILED;
    }
    return open->position;
}

int closeSoundFont(void* handle) {
    auto* open = static_cast<OpenSoundFont*>(handle);
    const bool closed = open->file == nullptr || std::fclose(open->file) == 0;
    delete open;
    return closed ? FLUID_OK : FLUID_FAILED;
}

}  // namespace

void keepSoundFontLoadingOnThisThread() {
    // The library is there whenever FluidSynth was built with OpenMP; without it there is no
    // team to keep small.
    using SetThreadCount = void (*)(int);
    static const auto kSetThreadCount =
        reinterpret_cast<SetThreadCount>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"));
    if (kSetThreadCount != nullptr) {
        kSetThreadCount(1);
    }
}

SoundFontStack::SoundFontStack(fluid_synth_t* synth, fluid_settings_t* settings, std::string path)
    : synth_(synth), settings_(settings), path_(std::move(path)) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings_);
    if (loader == nullptr) {
        throw std::runtime_error("FluidSynth could not be set up");
    }
    fluid_sfloader_set_callbacks(loader, &openSoundFont, &readSoundFont, &seekSoundFont,
                                 &tellSoundFont, &closeSoundFont);
    fluid_synth_add_sfloader(synth_, loader);
}

void SoundFontStack::cover(const ProgramSet& programs) {
    const ProgramSet missing = programs & ~covered_;
    if (missing.none()) {
        return;
    }
    // The channels take their presets from the first load; later ones leave a piece that
    // plays the presets it has.
    const bool first = covered_.none();
    if (loadPart(missing, first)) {
        covered_ |= missing;
        return;
    }
    // The whole soundfont, searched before the parts, holds all they hold.
    if (loadWhole(first)) {
        covered_.set();
    } else if (first) {
        throw SoundFontError(soundFontFailure(path_));
    }
}

bool SoundFontStack::loadPart(const ProgramSet& programs, bool resetPresets) {
    const std::optional<std::vector<std::uint8_t>> part = soundFontSubset(path_, programs);
    if (!part) {
        return false;
    }
    // FluidSynth keeps sample data for every synthesizer of the process, keyed on the file's
    // name and the data's place and size: two parts of one size under one name would share
    // the first one's samples. No file has this name, so its modification time is never found
    // and the name alone tells the parts apart.
    static std::atomic<std::uint64_t> partsMade{0};
    const std::string name = path_ + "#part" + std::to_string(++partsMade);
    // A part is read into the synthesizer whole as it loads: nothing is left to read later.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 0);
    keepSoundFontLoadingOnThisThread();
    pendingPart = {&name, &*part};
    const int id = fluid_synth_sfload(synth_, name.c_str(), resetPresets ? 1 : 0);
    pendingPart = {};
    if (id == FLUID_FAILED) {
        return false;
    }
    ++parts_;
    return true;
}

bool SoundFontStack::loadWhole(bool resetPresets) {
    // Only the samples of the instruments a piece chooses are read into memory, when it
    // chooses them.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    if (fluid_synth_sfload(synth_, path_.c_str(), resetPresets ? 1 : 0) == FLUID_FAILED) {
        return false;
    }
    whole_ = true;
    return true;
}

}  // namespace vesprill
