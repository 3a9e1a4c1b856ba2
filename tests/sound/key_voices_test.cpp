// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The voices the synthesizer is given, against what FluidSynth itself starts and plays.
#include "sound/key_voices.h"

#include <SDL2/SDL.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sound/audio_device.h"
#include "sound/midi_programs.h"
#include "sound/music_stream.h"
#include "sound/sound_font_stack.h"
#include "sound/sound_font_subset.h"
#include "sound/voices_at_once.h"
#include "tests/sound/sound_folder.h"
#include "tests/sound/test_synth.h"

namespace vesprill {
namespace {

std::vector<std::uint8_t> gamesMusic() {
    const std::string bytes = defaultSound("リズム.mid");
    return {bytes.begin(), bytes.end()};
}

// The game's programs, with the drums of program 0, and two that start several voices a note:
// the steel guitar and the xylophone.
const ProgramSet kPrograms = programsChosenBy(gamesMusic()).set(13).set(25);

void renderBlock(fluid_synth_t* synth) {
    std::array<float, 128> block{};
    fluid_synth_write_float(synth, 64, block.data(), 0, 2, block.data(), 1, 2);
}

// Every preset of the part, on channel 0, each key at velocities across the range: a note-on
// never starts more voices than the part's zones say, and the key's busiest velocity starts
// just that many.
TEST(KeyVoicesTest, ANoteStartsAtMostTheVoicesThePartGivesItsKey) {
    const std::optional<SoundFontSubset> part = soundFontSubset(MusicStream::kSoundFont, kPrograms);
    ASSERT_TRUE(part);
    std::array<int, 128> started{};
    TestSynth synth([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, MusicStream::kSoundFont);
        stack.cover(kPrograms);
        fluid_sfont_t* font = fluid_synth_get_sfont(fluid, 0);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
            const int bank = fluid_preset_get_banknum(preset);
            const int program = fluid_preset_get_num(preset);
            ASSERT_EQ(fluid_synth_program_select(fluid, 0, fluid_sfont_get_id(font), bank, program),
                      FLUID_OK);
            for (int key = 0; key < 128; ++key) {
                for (int velocity = 1; velocity < 128; velocity += 9) {
                    fluid_synth_noteon(fluid, 0, key, velocity);
                    const int voices = fluid_synth_get_active_voice_count(fluid);
                    EXPECT_LE(voices, part->voices.voices[key])
                        << "bank " << bank << " program " << program << " key " << key;
                    started[key] = std::max(started[key], voices);
                    fluid_synth_all_sounds_off(fluid, 0);
                    renderBlock(fluid);
                }
            }
        }
    });
    for (int key = 0; key < 128; ++key) {
        EXPECT_EQ(started[key], part->voices.voices[key]) << "key " << key;
    }
    EXPECT_FALSE(part->voices.releaseModulated);
}

// After its note-off, each preset's note dies away within the release the part gives its
// key, and that release is not idly long.
TEST(KeyVoicesTest, ANoteDiesAwayWithinTheReleaseThePartGivesItsKey) {
    const std::optional<SoundFontSubset> part = soundFontSubset(MusicStream::kSoundFont, kPrograms);
    ASSERT_TRUE(part);
    constexpr double kBlock = 64.0 / 44100;
    TestSynth synth([&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, MusicStream::kSoundFont);
        stack.cover(kPrograms);
        fluid_sfont_t* font = fluid_synth_get_sfont(fluid, 0);
        fluid_sfont_iteration_start(font);
        double longest = 0;
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
            fluid_synth_program_select(fluid, 0, fluid_sfont_get_id(font),
                                       fluid_preset_get_banknum(preset),
                                       fluid_preset_get_num(preset));
            for (const int key : {36, 60, 84}) {
                fluid_synth_noteon(fluid, 0, key, 100);
                for (int block = 0; block < 100; ++block) {
                    renderBlock(fluid);
                }
                fluid_synth_noteoff(fluid, 0, key);
                int blocks = 0;
                while (fluid_synth_get_active_voice_count(fluid) > 0 && blocks < 100000) {
                    renderBlock(fluid);
                    ++blocks;
                }
                const double release = part->voices.releaseSeconds[key];
                EXPECT_LE(blocks * kBlock, release + 2 * kBlock)
                    << fluid_preset_get_name(preset) << " key " << key;
                longest = std::max(longest, blocks * kBlock);
                fluid_synth_all_sounds_off(fluid, 0);
                renderBlock(fluid);
            }
        }
        EXPECT_GT(longest, 0.1) << "no preset has a release to measure";
    });
}

// The game's music on a synthesizer of the voices the stream gives it plays sample for sample
// as on FluidSynth's 256; on fewer than it sounds at once, it would not.
TEST(KeyVoicesTest, TheGamesMusicPlaysOnItsVoicesAsOnAllOfThem) {
    const std::vector<std::uint8_t> piece = gamesMusic();
    const ProgramSet programs = programsChosenBy(piece);
    const std::optional<SoundFontSubset> part = soundFontSubset(MusicStream::kSoundFont, programs);
    ASSERT_TRUE(part);
    const std::optional<int> bound = mostVoicesAtOnce(piece, part->voices, 44100);
    ASSERT_TRUE(bound);
    const auto load = [&](fluid_synth_t* fluid, fluid_settings_t* settings) {
        SoundFontStack stack(fluid, settings, MusicStream::kSoundFont);
        stack.cover(programs);
    };
    TestSynth all(load, 256);
    const std::vector<float> onAll = all.render(piece);
    EXPECT_GT(onAll.size(), 2U * 44100 * 60) << "the piece ended early";
    EXPECT_LE(all.mostVoices(), *bound);
    EXPECT_LT(*bound, 64) << "no voices saved";

    TestSynth bounded(load, *bound);
    EXPECT_TRUE(bounded.render(piece) == onAll) << "the bounded synthesizer sounds different";
    TestSynth tooFew(load, all.mostVoices() - 1);
    EXPECT_FALSE(tooFew.render(piece) == onAll) << "stealing a voice changed nothing";

    // And the stream made for the piece has those voices.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::acquire();
    ASSERT_EQ(device->frequency(), 44100);
    EXPECT_EQ(MusicStream::acquire(device, piece)->polyphony(), std::max(*bound, 16));
}

// A later piece that can sound more at once than the stream's voices gets more before it plays.
TEST(KeyVoicesTest, APreparedPieceThatNeedsMoreVoicesGetsThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = AudioDevice::acquire();
    const std::string quiet = oneTrackMidi(std::string("\x00\x90\x3c\x64\x83\x60\x80\x3c\x00", 9) +
                                           std::string("\x00\xff\x2f\x00", 4));
    const auto stream = MusicStream::acquire(device, {quiet.begin(), quiet.end()});
    const int before = stream->polyphony();
    EXPECT_LT(before, 256);
    // Thirty notes at once.
    std::string chord;
    for (int key = 40; key < 70; ++key) {
        chord += std::string("\x00\x90", 2) + static_cast<char>(key) + "\x64";
    }
    chord += std::string("\x83\x60\x80\x28\x00", 5);
    for (int key = 41; key < 70; ++key) {
        chord += std::string("\x00", 1) + static_cast<char>(key) + std::string("\x00", 1);
    }
    ASSERT_LT(chord.size() + 4, 256U);
    const std::string busy = oneTrackMidi(chord + std::string("\x00\xff\x2f\x00", 4));
    stream->prepare({busy.begin(), busy.end()});
    EXPECT_GE(stream->polyphony(), 30);
}

}  // namespace
}  // namespace vesprill
