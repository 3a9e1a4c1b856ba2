// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// A MIDI file as the music player opens and plays it: our check, then FluidSynth's sequence
// player, which reads the file on its first tick on the audio thread. The device is SDL's
// disk driver writing to /dev/null with no delay, so a few buffers are mixed at once.
//
// Then a second opinion on the programs the stream loads: FluidSynth's own player runs the
// file offline, and every program change it plays must be among those our reader found. A
// program missed there would be a silent instrument.
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/midi_playback.h"
#include "sound/midi_programs.h"
#include "sound/music_stream.h"
#include "sound/sound_file.h"

namespace {

std::atomic<int> buffersMixed{0};

void countBuffer(void*, Uint8*, int) {
    ++buffersMixed;
}

int noteProgram(void* programs, fluid_midi_event_t* event) {
    if (fluid_midi_event_get_type(event) == 0xC0) {
        static_cast<vesprill::ProgramSet*>(programs)->set(
            static_cast<std::size_t>(fluid_midi_event_get_program(event) & 0x7F));
    }
    return FLUID_OK;
}

// The programs FluidSynth's player changes to over the file's first minutes, rendered
// offline on a synthesizer with no soundfont.
vesprill::ProgramSet programsPlayedBy(const std::vector<std::uint8_t>& smf) {
    static fluid_settings_t* const settings = [] {
        fluid_settings_t* made = new_fluid_settings();
        fluid_settings_setstr(made, "player.timing-source", "sample");
        fluid_settings_setint(made, "synth.lock-memory", 0);
        return made;
    }();
    static fluid_synth_t* const synth = new_fluid_synth(settings);
    vesprill::ProgramSet played;
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_set_playback_callback(player, &noteProgram, &played);
    if (fluid_player_add_mem(player, smf.data(), smf.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK) {
        float left[1024];
        float right[1024];
        for (int block = 0; block < 2000 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
             ++block) {
            fluid_synth_write_float(synth, 1024, left, 0, 1, right, 0, 1);
        }
    }
    delete_fluid_player(player);
    fluid_synth_system_reset(synth);
    return played;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto device = [] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
        auto opened = vesprill::AudioDevice::acquire();
        Mix_SetPostMix(&countBuffer, nullptr);
        return opened;
    }();
    // Held for the whole run, so the soundfont is loaded once and not for every input.
    static const auto stream = vesprill::MusicStream::acquire();
    const std::vector<std::uint8_t> bytes(data, data + size);
    vesprill::SoundFile file("fuzz.mid", bytes);
    try {
        vesprill::MidiPlayback playback(std::move(file));
        playback.play();
        const int until = buffersMixed + 4;
        while (buffersMixed < until) {
            std::this_thread::yield();
        }
    } catch (const std::runtime_error&) {
        // Refused with a message: what the player does with a file it cannot play.
    }
    if ((programsPlayedBy(bytes) & ~vesprill::programsChosenBy(bytes)).any()) {
        std::abort();  // FluidSynth's player chose a program our reader did not find
    }
    return 0;
}
