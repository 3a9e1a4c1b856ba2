// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A MIDI file as the music player opens and plays it: our check, then FluidSynth's sequence
// player, which reads the file on its first tick on the audio thread. The device is SDL's
// disk driver writing to /dev/null with no delay, so a few buffers are mixed at once.
#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/music_medium.h"
#include "sound/music_stream.h"
#include "sound/sound_file.h"

namespace {

std::atomic<int> buffersMixed{0};

void countBuffer(void*, Uint8*, int) {
    ++buffersMixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        auto opened = vesprill::AudioDevice::acquire();
        Mix_SetPostMix(&countBuffer, nullptr);
        return opened;
    }();
    // Held for the whole run, so the soundfont is loaded once and not for every input.
    static const auto stream = vesprill::MusicStream::acquire(device);
    vesprill::SoundFile file("fuzz.mid", std::vector<std::uint8_t>(data, data + size));
    try {
        vesprill::MusicMedium medium(device, std::move(file));
        medium.play();
        const int until = buffersMixed + 4;
        while (buffersMixed < until) {
            std::this_thread::yield();
        }
    } catch (const std::runtime_error&) {
        // Refused with a message: what the player does with a file it cannot play.
    }
    return 0;
}
