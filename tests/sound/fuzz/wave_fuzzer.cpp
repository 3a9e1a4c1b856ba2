// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A waveform file as the voice and chime players open it: our check, then SDL_mixer's
// loader, which decodes it into the open device's format, then a play cut short.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "sound/audio_device.h"
#include "sound/sound_file.h"
#include "sound/wave_playback.h"

namespace {

// SDL's loader allocates each chunk's declared length before reading it. In the program that
// is a mapping the short file never fills, and SDL plays what is there; under
// AddressSanitizer it costs seconds an input. So inputs whose chunks declare far more than
// the input holds are passed over.
bool declaresFarMoreThanItHolds(const std::uint8_t* data, std::size_t size) {
    constexpr std::uint64_t kSlack = 1 << 16;
    for (std::uint64_t at = 12; at + 8 <= size;) {
        const std::uint64_t length =
            std::uint64_t{data[at + 4]} | std::uint64_t{data[at + 5]} << 8 |
            std::uint64_t{data[at + 6]} << 16 | std::uint64_t{data[at + 7]} << 24;
        if (length > size + kSlack) {
            return true;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return vesprill::AudioDevice::acquire();
    }();
    if (declaresFarMoreThanItHolds(data, size)) {
        return -1;  // not added to the corpus
    }
    const vesprill::SoundFile file("fuzz.wav", std::vector<std::uint8_t>(data, data + size));
    try {
        vesprill::WavePlayback medium(device, file);
        medium.play();
        medium.rewind();
    } catch (const std::runtime_error&) {
        // Refused with a message: what the player does with a file it cannot play.
    }
    return 0;
}
