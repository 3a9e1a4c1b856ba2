// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/midi_programs.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// Bytes written as hexadecimal pairs, blanks between them for the reader.
std::string hex(const std::string& pairs) {
    // Each blank-separated token is read as one base-16 byte, so "00 ff 2f 00" gives the four
    // bytes 0x00, 0xFF, 0x2F, 0x00; a token that is not hexadecimal makes std::stoi throw.
    std::istringstream in(pairs);
    std::string bytes;
    std::string pair;
    while (in >> pair) {
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
    }
    return bytes;
}

// Writes the most significant byte first, as chunk lengths in a MIDI file are stored: 100 gives 00
// 00 00 64.
std::string bigEndian32(std::size_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    }
    return bytes;
}

// A format 1 file of these chunks, tracks and others, in this order; its header counts the
// tracks among them.
std::string midiFile(const std::vector<std::pair<std::string, std::string>>& chunks) {
    // Only chunks typed "MTrk" are counted, so chunks of other types are written into the body but
    // left out of the header's track count.
    int tracks = 0;
    std::string body;
    for (const auto& [type, data] : chunks) {
        tracks += type == "MTrk" ? 1 : 0;
        body += type;
        body += bigEndian32(data.size());
        body += data;
    }
    // The header says length 6, format 1 and a track count whose high byte is zero, so the count
    // goes up to 255 tracks, followed by a division of 0x01E0, 480 ticks a quarter note.
    return "MThd" + hex("00 00 00 06 00 01 00") + static_cast<char>(tracks) + hex("01 e0") + body;
}

ProgramSet programs(std::initializer_list<int> numbers) {
    ProgramSet set;
    for (const int number : numbers) {
        set.set(static_cast<std::size_t>(number));
    }
    return set;
}

ProgramSet everyProgram() {
    return ProgramSet().set();
}

// The programs FluidSynth's own sequence player chooses as it plays the file through.
std::set<int> programsPlayed(const std::string& file) {
    // The playback callback adds the program of every program change the player dispatches,
    // whatever its channel, to the set passed as its user data.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    fluid_player_t* player = new_fluid_player(synth);
    std::set<int> played;
    fluid_player_set_playback_callback(
        player,
        [](void* into, fluid_midi_event_t* event) {
            if (fluid_midi_event_get_type(event) == 0xC0) {
                static_cast<std::set<int>*>(into)->insert(fluid_midi_event_get_program(event));
            }
            return FLUID_OK;
        },
        &played);
    fluid_player_add_mem(player, file.data(), file.size());
    fluid_player_play(player);
    // One block holds 4096 stereo frames, interleaved left then right: offsets 0 and 1 with a
    // stride of 2. Rendering is what moves the player through the file.
    std::vector<float> block(std::size_t{2} * 4096);
    // The loop stops when the player stops or after 150 * 44100 / 4096 = 1614 blocks, about 150 s
    // at 44.1 kHz, so a file that never ends cannot hang the test.
    for (int blocks = 0;
         fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && blocks < 150 * 44100 / 4096;
         ++blocks) {
        fluid_synth_write_float(synth, 4096, block.data(), 0, 2, block.data(), 1, 2);
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return played;
}

// The name is the test's label, through the stream operator and the instantiation's name
// generator.
struct ProgramsCase {
    const char* name;
    std::string file;
    ProgramSet expected;
};

std::ostream& operator<<(std::ostream& out, const ProgramsCase& c) {
    return out << c.name;
}

// An end-of-track meta event at delta zero.
const std::string kEnd = hex("00 ff 2f 00");

std::vector<ProgramsCase> programsCases() {
    // Every readable file expects program 0, the program each channel starts on. Files the reader
    // cannot follow to their end expect every program, so that none can be missed.
    std::vector<ProgramsCase> cases = {
        {"NoProgramChange", oneTrackMidi(hex("00 90 3c 64 83 60 80 3c 00") + kEnd), programs({0})},
        {"ProgramChangesOnSeveralChannels",
         oneTrackMidi(hex("00 c0 05 00 c9 10 00 cf 7f 00 c3 05") + kEnd),
         programs({0, 5, 16, 127})},
        {"ProgramChangesInRunningStatus", oneTrackMidi(hex("00 c2 05 00 06 60 07") + kEnd),
         programs({0, 5, 6, 7})},
        // Channel pressure has one data byte, as a program change has; the others two.
        {"OtherMessagesBetween",
         oneTrackMidi(hex("00 d0 40 00 41 00 c0 08 00 b0 07 64 00 08 7f 00 e1 00 40 00 a0 3c 10 "
                          "00 c1 09") +
                      kEnd),
         programs({0, 8, 9})},
        {"FourByteDelta", oneTrackMidi(hex("ff ff ff 7f c0 0b") + kEnd), programs({0, 11})},
        {"ProgramLookingBytesInSysexAndMeta",
         oneTrackMidi(hex("00 f0 03 c0 11 f7 00 f7 02 c0 12 00 ff 01 02 c0 13 00 ff 7f 03 00 c1 "
                          "14") +
                      kEnd),
         programs({0})},
        {"RunningStatusResumedWithAStatusAfterMeta",
         oneTrackMidi(hex("00 c0 05 00 ff 01 00 00 c0 06 00 07") + kEnd), programs({0, 5, 6, 7})},
        {"BytesAfterTheEndOfTrackIgnored",
         oneTrackMidi(hex("00 c0 05") + kEnd + hex("00 c0 15 f1 40 81 80 80 80 00")),
         programs({0, 5})},
        {"TrackWithoutEndOfTrack", oneTrackMidi(hex("00 c0 05 00 90 3c 64")), programs({0, 5})},
        {"SeveralTracks",
         midiFile({{"MTrk", hex("00 ff 51 03 07 a1 20") + kEnd},
                   {"MTrk", hex("00 c1 18 00 91 3c 64 60 3c 00") + kEnd},
                   {"MTrk", hex("00 c9 00 00 c2 30") + kEnd}}),
         programs({0, 24, 48})},
        {"UnknownChunkBetweenTracksSkipped",
         midiFile({{"MTrk", hex("00 c0 02") + kEnd},
                   {"XFIH", hex("00 c0 21 ff ff ff ff")},
                   {"MTrk", hex("00 c1 03") + kEnd}}),
         programs({0, 2, 3})},

        {"NotAMidiFile", "RIFF" + hex("04 00 00 00") + "RMID", everyProgram()},
        {"EmptyFile", "", everyProgram()},
        {"HeaderShorterThanSix", hex("4d 54 68 64 00 00 00 04 00 00 00 01"), everyProgram()},
        {"TruncatedTrack",
         [] {
             // The full file is built first, so its MTrk length counts the three bytes of the
             // end-of-track event.
             const std::string whole = oneTrackMidi(hex("00 c0 05 00 c1 06") + kEnd);
             // Dropping those three bytes leaves a track whose declared length runs past the end
             // of the file.
             return whole.substr(0, whole.size() - 3);
         }(),
         everyProgram()},
        {"EventCutByTheTrackLength",
         midiFile({{"MTrk", hex("00 c0")}, {"MTrk", hex("00 c1 06") + kEnd}}), everyProgram()},
        {"FiveByteDelta", oneTrackMidi(hex("81 80 80 80 00 c0 05") + kEnd), everyProgram()},
        {"FiveByteMetaLength", oneTrackMidi(hex("00 ff 01 81 80 80 80 00") + kEnd), everyProgram()},
        {"DataByteWithoutRunningStatus", oneTrackMidi(hex("00 05") + kEnd), everyProgram()},
        // Running status ends with its track.
        {"DataByteOpeningASecondTrack",
         midiFile({{"MTrk", hex("00 c0 05") + kEnd}, {"MTrk", hex("00 06") + kEnd}}),
         everyProgram()},
        // Meta and sysex events end running status: FluidSynth's player reads a data byte after
        // one as a repeat of that event, and then finds program changes where this reads
        // skipped data.
        {"DataByteAfterMeta",
         oneTrackMidi(hex("00 c0 05 00 ff 06 00 00 01 00 ff 01 08 00 00 c2 29") + kEnd),
         everyProgram()},
        {"DataByteAfterSysex", oneTrackMidi(hex("00 c0 05 00 f0 01 f7 00 06") + kEnd),
         everyProgram()},
        {"ChunkLongerThanTheFile",
         midiFile({{"MTrk", hex("00 c0 05") + kEnd}}) + "MTrk" + bigEndian32(100) + kEnd,
         everyProgram()},
    };
    // No system common or real-time message belongs in a file; F7 opens an escaped sysex.
    for (int status = 0xF1; status <= 0xFE; ++status) {
        // F0 and FF lie outside the range, and F7 is skipped here, so only system common and
        // real-time statuses become cases.
        if (status != 0xF7) {
            cases.push_back({"SystemMessage",
                             oneTrackMidi(hex("00 c0 05 00") + static_cast<char>(status) + kEnd),
                             everyProgram()});
        }
    }
    // The returned cases are the table above plus the twelve system-message cases.
    return cases;
}

class ProgramsChosenByTest : public testing::TestWithParam<ProgramsCase> {};

// Checks in two ways: the chosen set must equal the case's expected set, and every program
// FluidSynth's player actually plays must lie within it.
TEST_P(ProgramsChosenByTest, GivesEveryProgramThePlayerChooses) {
    const std::string& file = GetParam().file;
    const ProgramSet chosen = programsChosenBy({file.begin(), file.end()});
    EXPECT_EQ(chosen, GetParam().expected);
    for (const int program : programsPlayed(file)) {
        // A program outside 0..127 is never used as a position in the set.
        if (program >= 0 && program < 128) {
            EXPECT_TRUE(chosen.test(static_cast<std::size_t>(program)))
                << "FluidSynth plays program " << program;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ProgramsChosenByTest, testing::ValuesIn(programsCases()),
                         [](const testing::TestParamInfo<ProgramsCase>& info) {
                             // The index is appended because several cases share a name, such as
                             // the twelve named "SystemMessage", and each test needs its own name.
                             return std::string(info.param.name) + "_" + std::to_string(info.index);
                         });

// The game's own piece can be followed, so it is never loaded with the whole soundfont.
TEST(ProgramsChosenByTest, TheGamesMusicIsFollowed) {
    const std::string piece = defaultSound("リズム.mid");
    const ProgramSet chosen = programsChosenBy({piece.begin(), piece.end()});
    EXPECT_LT(chosen.count(), 128U);
    EXPECT_TRUE(chosen.test(0));
    const std::set<int> played = programsPlayed(piece);
    EXPECT_FALSE(played.empty());
    for (const int program : played) {
        EXPECT_TRUE(chosen.test(static_cast<std::size_t>(program)))
            << "FluidSynth plays program " << program;
    }
}

}  // namespace
}  // namespace vesprill
