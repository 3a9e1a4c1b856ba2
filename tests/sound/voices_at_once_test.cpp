// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/voices_at_once.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound/key_voices.h"

namespace vesprill {
namespace {

// Checks mostVoicesAtOnce against MIDI files built here byte by byte. The function returns the
// most voices that can sound together, or std::nullopt when a piece holds something it gives no
// bound for. The helpers encode single events, a whole format 1 file, and a KeyVoices table in
// which each key starts a number of voices that ring on for a release time after its note ends.
// One parameterised suite pairs tracks with an expected count, a second lists pieces that must
// give std::nullopt, and the plain tests vary the key table instead. kRate is passed unchanged as
// the last argument of every call.
constexpr double kRate = 44100;

// A track written as the file holds it: each event its delta in ticks and its bytes.
struct Event {
    std::uint32_t delta;
    std::string bytes;
};
using Track = std::vector<Event>;

// Encodes a MIDI variable-length quantity: seven bits per byte, most significant group first, with
// the high bit set on every byte but the last. For 480, the low group 0x60 is written first, then
// 480 >> 7 = 3 is put in front as 0x83, giving 0x83 0x60; any value below 128 takes a single byte.
std::string variableLength(std::uint32_t value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) {
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    }
    return bytes;
}
// Writes the low count bytes of value, most significant first; the cast to char keeps only the low
// eight bits of each shift, so bigEndian(6, 4) gives 00 00 00 06.
std::string bigEndian(std::uint32_t value, int count) {
    std::string bytes;
    for (int i = count - 1; i >= 0; --i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
    return bytes;
}
// A note-on status 0x90 with the channel in its low four bits, then the key and a velocity of 100.
std::string on(int key, int channel = 0) {
    return {static_cast<char>(0x90 | channel), static_cast<char>(key), 100};
}
// A note-off status 0x80 with the channel, then the key and a release velocity of 0.
std::string off(int key, int channel = 0) {
    return {static_cast<char>(0x80 | channel), static_cast<char>(key), 0};
}
// A control change, always on channel 0.
std::string controller(int number, int value) {
    return {static_cast<char>(0xB0), static_cast<char>(number), static_cast<char>(value)};
}
// A set-tempo meta event whose three data bytes hold microseconds per beat.
std::string tempo(std::uint32_t microseconds) {
    return "\xff\x51\x03" + bigEndian(microseconds, 3);
}

// A format 1 file of these tracks, each closed by its end-of-track event.
std::vector<std::uint8_t> midi(const std::vector<Track>& tracks, std::uint16_t division = 480) {
    // The header chunk: length 6, format 1, the track count and the ticks per beat. By the MIDI
    // file standard, a division with its top bit set selects frame-based timing, which the SMPTE
    // case below passes.
    std::string file = "MThd" + bigEndian(6, 4) + bigEndian(1, 2) + bigEndian(tracks.size(), 2) +
                       bigEndian(division, 2);
    for (const Track& track : tracks) {
        std::string data;
        // Each event is its delta as a variable-length quantity followed by its raw bytes; no
        // running status is used, so every event carries its own status byte.
        for (const Event& event : track) {
            data += variableLength(event.delta) + event.bytes;
        }
        // Delta 0 and the end-of-track meta event; the explicit length of 4 keeps the leading zero
        // byte, where a plain C string would stop.
        data += std::string("\x00\xff\x2f\x00", 4);
        // The chunk length counts the event data only, taken after the whole track is built.
        file += "MTrk" + bigEndian(static_cast<std::uint32_t>(data.size()), 4) + data;
    }
    return {file.begin(), file.end()};
}

// Every key starts `voices` voices that release for `release` seconds; key 62 starts three.
KeyVoices keys(int voices = 2, double release = 0.3) {
    // fill sets every key first, so the override for key 62 has to come after it.
    KeyVoices keys;
    keys.voices.fill(voices);
    keys.releaseSeconds.fill(release);
    keys.voices[62] = 3;
    return keys;
}

// One counted piece: the name that becomes the test's suffix, its tracks, and the count
// mostVoicesAtOnce must return.
struct BoundCase {
    const char* name;
    std::vector<Track> tracks;
    int expected;
};

// At 120 beats a minute and 480 ticks a beat, a tick is 1/960 s: 480 ticks are half a second,
// more than a release of 0.3 s and its margin.
std::vector<BoundCase> boundCases() {
    // Counts under keys(): two voices a key, three for 62, and a 0.3 s release. In the third case,
    // 60 ends at tick 480 (0.5 s) and 64 starts at tick 720 (0.75 s), inside 60's release, so 2 +
    // 2 = 4. At 125000 µs a beat the same 480 ticks last 0.125 s, so 64 starts at 0.25 s and again
    // overlaps. In the never-ended case, 60 joins 64 and 67 for 4 each, while 64 and 67 never
    // meet.
    return {
        {"AChordCountsEachNotesVoices",
         {{{0, on(60)}, {0, on(64)}, {0, on(67)}, {480, off(60)}, {0, off(64)}, {0, off(67)}}},
         6},
        {"NotesApartBeyondTheReleaseCountOnce",
         {{{0, on(60)}, {480, off(60)}, {480, on(64)}, {480, off(64)}}},
         2},
        {"ANoteInTheReleaseOfTheOneBeforeCountsWithIt",
         {{{0, on(60)}, {480, off(60)}, {240, on(64)}, {480, off(64)}}},
         4},
        {"EachKeyCountsItsOwnVoices",
         {{{0, on(60)}, {0, on(62)}, {480, off(60)}, {0, off(62)}}},
         5},
        {"AKeyStruckAgainBeforeItsNoteOffSoundsTwice",
         {{{0, on(60)}, {240, on(60)}, {240, off(60)}}},
         4},
        {"ANoteOnOfVelocityZeroEndsTheNote",
         {{{0, on(60)}, {480, std::string("\x90\x3c\x00", 3)}, {480, on(64)}, {0, off(64)}}},
         2},
        {"ANoteNeverEndedSoundsToTheEnd",
         {{{0, on(60)}, {4800, on(64)}, {480, off(64)}, {480, on(67)}, {0, off(67)}}},
         4},
        {"AFasterTempoBringsTheNextNoteIntoTheRelease",
         {{{0, tempo(125000)}, {0, on(60)}, {480, off(60)}, {480, on(64)}, {480, off(64)}}},
         4},
        {"ChannelsKeepTheirOwnNotes",
         {{{0, on(60, 0)}, {0, on(60, 1)}, {480, off(60, 1)}, {480, on(64)}, {0, off(64)}}},
         4},
        {"TracksSoundTogether", {{{0, on(60)}, {480, off(60)}}, {{0, on(64)}, {480, off(64)}}}, 4},
        // The player may send the other track's note-on after this track's note-off.
        {"ANoteOffOfAnotherTrackATickLaterLeavesTheNoteSounding",
         {{{1, off(60)}, {959, on(64)}, {0, off(64)}}, {{0, on(60)}}},
         4},
        {"TheSustainPedalLetUpChangesNothing",
         {{{0, controller(64, 0)}, {0, on(60)}, {480, off(60)}}},
         2},
        {"NothingPlayedNeedsNoVoices", {{{0, controller(7, 100)}}}, 0},
    };
}

// Parameterised fixture with no state of its own; each case carries everything it needs.
class VoicesAtOnceTest : public testing::TestWithParam<BoundCase> {};

// In the cross-track case, 4 holds only if note 60, struck in the second track at tick 0, still
// sounds when 64 starts at tick 960 (1 s); had it ended at tick 1, its release would be long over.
TEST_P(VoicesAtOnceTest, CountsEveryVoiceThatCanSoundTogether) {
    EXPECT_EQ(mostVoicesAtOnce(midi(GetParam().tracks), keys(), kRate), GetParam().expected);
}

// The callback turns each case's name into the test's suffix, so names must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Pieces, VoicesAtOnceTest, testing::ValuesIn(boundCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoicesAtOnceTest, KeysThatStartNoVoicesAreNotCounted) {
    KeyVoices silent = keys();
    // With key 60 starting no voices, only 64's two voices count, even though 60 is struck at the
    // same moment.
    silent.voices[60] = 0;
    EXPECT_EQ(mostVoicesAtOnce(midi({{{0, on(60)}, {0, on(64)}, {480, off(64)}}}), silent, kRate),
              2);
}

TEST(VoicesAtOnceTest, ALongReleaseReachesTheNextNote) {
    // 60 ends at 0.5 s and 64 starts 1920 + 480 = 2400 ticks in, at 2.5 s, two seconds later.
    const std::vector<std::uint8_t> piece =
        midi({{{0, on(60)}, {480, off(60)}, {1920, on(64)}, {480, off(64)}}});
    // A 1.5 s release is over before 64 starts, so the most is 2; a 2.5 s release still rings at
    // 2.5 s, which gives 4.
    EXPECT_EQ(mostVoicesAtOnce(piece, keys(2, 1.5), kRate), 2);
    EXPECT_EQ(mostVoicesAtOnce(piece, keys(2, 2.5), kRate), 4);
}

// A piece for which mostVoicesAtOnce must give no bound.
struct UnknownCase {
    const char* name;
    std::vector<std::uint8_t> piece;
};

std::vector<UnknownCase> unknownCases() {
    const Track note = {{0, on(60)}, {480, off(60)}};
    // Dropping the last two bytes cuts the end-of-track event short while the chunk length still
    // counts them, so the file ends early.
    std::vector<std::uint8_t> cut = midi({note});
    cut.resize(cut.size() - 2);
    // Each case must make the function give up: held pedals, a parameter number, mono mode, a port
    // event, and a tempo with two data bytes instead of three. The note-off carries a data byte
    // with the high bit set, which MIDI keeps for status bytes, and the last piece lacks a MIDI
    // header entirely.
    return {
        {"SmpteTime", midi({note}, 0xE728)},
        {"TheSustainPedalHeld", midi({{{0, controller(64, 64)}, {0, on(60)}, {480, off(60)}}})},
        {"TheSostenutoPedalHeld", midi({{{0, controller(66, 127)}, {0, on(60)}}})},
        {"ANonRegisteredParameter", midi({{{0, controller(99, 1)}, {0, on(60)}}})},
        {"MonoMode", midi({{{0, controller(126, 1)}, {0, on(60)}}})},
        {"APort", midi({{{0, std::string("\xff\x21\x01\x01", 4)}, {0, on(60)}}})},
        {"ATempoOfTheWrongLength", midi({{{0, std::string("\xff\x51\x02\x07\xa1", 5)}}})},
        {"ANoteOffTheSynthesizerRefuses",
         midi({{{0, on(60)}, {480, std::string("\x80\x3c\x80", 3)}}})},
        {"AFileCutShort", cut},
        {"NotAMidiFile", {'R', 'I', 'F', 'F'}},
    };
}

class VoicesAtOnceUnknownTest : public testing::TestWithParam<UnknownCase> {};

TEST_P(VoicesAtOnceUnknownTest, GivesNoBound) {
    // std::nullopt means no bound, which is distinct from the bound of 0 that the empty piece
    // above gives.
    EXPECT_EQ(mostVoicesAtOnce(GetParam().piece, keys(), kRate), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Pieces, VoicesAtOnceUnknownTest, testing::ValuesIn(unknownCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VoicesAtOnceTest, AModulatedReleaseGivesNoBound) {
    KeyVoices modulated = keys();
    // Only the flag changes; the same notes under plain keys() would give 2.
    modulated.releaseModulated = true;
    EXPECT_EQ(mostVoicesAtOnce(midi({{{0, on(60)}, {480, off(60)}}}), modulated, kRate),
              std::nullopt);
}

}  // namespace
}  // namespace vesprill
