// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/test_synth.h"

#include "sound/music_stream.h"
#include "sound/sound_font_stack.h"

#include <algorithm>
#include <cstddef>

namespace vesprill {

// The settings are made first and filled in before new_fluid_synth reads them. `load` runs last,
// with the finished synth and settings.
TestSynth::TestSynth(const std::function<void(fluid_synth_t*, fluid_settings_t*)>& load)
    : settings_(new_fluid_settings()) {
    // As the program loads: an OpenMP team's synchronisation is out of ThreadSanitizer's sight.
    keepSoundFontLoadingOnThisThread();
    // Sample rate, gain and polyphony are set before the synth is created so that it uses them.
    fluid_settings_setnum(settings_, "synth.sample-rate", 44100);
    fluid_settings_setnum(settings_, "synth.gain", 1.2);
    fluid_settings_setint(settings_, "synth.polyphony", MusicStream::kVoices);
    synth_ = new_fluid_synth(settings_);
    load(synth_, settings_);
}

// The synth is deleted before the settings it was made from.
TestSynth::~TestSynth() {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

// Plays the piece from memory through a FluidSynth player, writing 512 frames per block.
std::vector<float> TestSynth::render(const std::vector<std::uint8_t>& piece) {
    fluid_player_t* player = new_fluid_player(synth_);
    fluid_player_add_mem(player, piece.data(), piece.size());
    fluid_player_play(player);
    std::vector<float> out;
    constexpr int kBlock = 512;
    constexpr std::size_t kBlockSamples = std::size_t{2} * kBlock;  // stereo
    // At most 120 seconds: 120 * 44100 / 512 = 10335 blocks.
    const int maxBlocks = 120 * 44100 / kBlock;
    // Once the player stops, 100 more blocks, about 1.16 seconds, are written so that sounding
    // voices can die away.
    for (int tail = 0, block = 0; tail < 100 && block < maxBlocks; ++block) {
        if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) {
            ++tail;
        }
        out.resize(out.size() + kBlockSamples);
        float* at = out.data() + out.size() - kBlockSamples;
        // Interleaved stereo: left at offset 0 and right at offset 1, each with a stride of 2.
        fluid_synth_write_float(synth_, kBlock, at, 0, 2, at, 1, 2);
    }
    delete_fluid_player(player);
    return out;
}

std::set<std::tuple<int, int, std::string>> TestSynth::presets() const {
    std::set<std::tuple<int, int, std::string>> all;
    // Gathers presets from every loaded soundfont into a set, so identical bank, program and name
    // entries count once.
    for (int i = 0; i < fluid_synth_sfcount(synth_); ++i) {
        fluid_sfont_t* font = fluid_synth_get_sfont(synth_, i);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
            all.emplace(fluid_preset_get_banknum(preset), fluid_preset_get_num(preset),
                        fluid_preset_get_name(preset));
        }
    }
    return all;
}

}  // namespace vesprill
