// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_font_stack.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "sound/midi_programs.h"
#include "sound/music_stream.h"
#include "tests/sound/sound_folder.h"
#include "tests/sound/test_synth.h"

namespace vesprill {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The soundfont loaded whole, each instrument's samples read as a piece first chooses it.
void loadWhole(fluid_synth_t* synth, fluid_settings_t* settings) {
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    ASSERT_NE(fluid_synth_sfload(synth, MusicStream::kSoundFont, 1), FLUID_FAILED);
}

// Program 0 first, then what the piece chooses: two parts, as a stream made for one piece loads
// a later one.
std::function<void(fluid_synth_t*, fluid_settings_t*)> loadInParts(
    const std::vector<std::uint8_t>& piece, bool& inParts) {
    return [&piece, &inParts](fluid_synth_t* synth, fluid_settings_t* settings) {
        SoundFontStack stack(synth, settings, MusicStream::kSoundFont);
        stack.cover(ProgramSet().set(0));
        stack.cover(programsChosenBy(piece));
        inParts = stack.inParts();
    };
}

TEST(SoundFontStackTest, ThePartsPlayTheGamesMusicSampleForSampleAsTheWholeSoundFont) {
    const std::vector<std::uint8_t> piece = bytesOf(defaultSound("リズム.mid"));
    bool inParts = false;
    TestSynth whole(&loadWhole);
    TestSynth parts(loadInParts(piece, inParts));
    EXPECT_TRUE(inParts) << "the soundfont was loaded whole";

    std::set<std::tuple<int, int, std::string>> expected;
    for (const auto& preset : whole.presets()) {
        if (programsChosenBy(piece).test(static_cast<std::size_t>(std::get<1>(preset)))) {
            expected.insert(preset);
        }
    }
    EXPECT_EQ(parts.presets(), expected);

    const std::vector<float> fromWhole = whole.render(piece);
    const std::vector<float> fromParts = parts.render(piece);
    EXPECT_GT(fromWhole.size(), 2U * 44100 * 60) << "the piece ended early";
    ASSERT_EQ(fromParts.size(), fromWhole.size());
    EXPECT_TRUE(fromParts == fromWhole) << "the parts sound different";
}

// Checks that the piece, loaded as the stream loads it, sounds as from the whole soundfont,
// and sounds at all; gives whether the stack held the soundfont in parts only.
bool soundsAsTheWholeSoundFont(const std::vector<std::uint8_t>& piece) {
    bool inParts = false;
    TestSynth whole(&loadWhole);
    TestSynth parts(loadInParts(piece, inParts));
    const std::vector<float> fromWhole = whole.render(piece);
    const std::vector<float> fromParts = parts.render(piece);
    EXPECT_EQ(fromParts.size(), fromWhole.size());
    EXPECT_TRUE(fromParts == fromWhole) << "the parts sound different";
    float loudest = 0;
    for (const float sample : fromParts) {
        loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.01F) << "nothing sounded";
    return inParts;
}

// Programs a bank does not have fall back to bank 0's, a drum kit missing to kit 0; a
// reset sysex takes every channel back to program 0.
TEST(SoundFontStackTest, AProgramABankLacksFallsBackAsInTheWholeSoundFont) {
    const std::string track =
        std::string("\x00\xb0\x00\x08", 4) +  // bank 8, which the soundfont lacks
        std::string("\x00\xc0\x19", 3) +      // program 25
        std::string("\x00\xc9\x11", 3) +      // drum kit 17: missing
        std::string("\x00\x90\x40\x64\x00\x99\x24\x64", 8) +
        std::string("\x83\x60\x80\x40\x00", 5) + std::string("\x00\x89\x24\x00", 4) +
        std::string("\x00\xc9\x19", 3) +  // kit 25
        std::string("\x00\x99\x26\x64\x83\x60\x89\x26\x00", 9) +
        std::string("\x00\xf0\x05\x7e\x7f\x09\x01\xf7", 8) +  // General MIDI on
        std::string("\x00\x90\x3c\x64\x83\x60\x80\x3c\x00", 9) + std::string("\x00\xff\x2f\x00", 4);
    EXPECT_TRUE(soundsAsTheWholeSoundFont(bytesOf(oneTrackMidi(track))));
}

// The strings' last sample ends the sample data short of its guard points, which the cut does
// not take: the piece, loaded in parts as far as they go, sounds as with the whole soundfont.
TEST(SoundFontStackTest, APieceOnProgramsNoPartHoldsSoundsAsWithTheWholeSoundFont) {
    const std::string track =
        std::string("\x00\xc0\x30\x00\xc1\x31\x00\xc2\x00", 9) +
        std::string("\x00\x90\x3c\x64\x00\x91\x43\x64\x00\x92\x30\x64", 12) +
        std::string("\x87\x40\x80\x3c\x00\x00\x81\x43\x00\x00\x82\x30\x00", 13) +
        std::string("\x00\xff\x2f\x00", 4);
    soundsAsTheWholeSoundFont(bytesOf(oneTrackMidi(track)));
}

}  // namespace
}  // namespace vesprill
