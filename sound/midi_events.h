// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vesprill {

// One event of a track of a standard MIDI file, as a sequence player reads it.
struct MidiEvent {
    std::uint64_t tick = 0;   // from the start of its track
    std::uint8_t status = 0;  // a channel message's status, running status made explicit;
                              // 0xFF a meta event, 0xF0 or 0xF7 a system exclusive one
    std::uint8_t data1 = 0;   // a channel message's first data byte; a meta event's type
    std::uint8_t data2 = 0;   // a channel message's second data byte, if it has one
    // A meta or system exclusive event's data, in the file's bytes.
    std::size_t dataAt = 0;
    std::size_t dataLength = 0;
};

struct MidiFile {
    std::uint16_t division = 0;  // as the header gives it: ticks a quarter note, or SMPTE
    std::vector<std::vector<MidiEvent>> tracks;
};

// The tracks of a standard MIDI file, each up to its end-of-track event; chunks of other
// kinds are skipped, as the player skips them. Nothing when a track cannot be followed to its
// end the way FluidSynth's player reads it: a running status it would read otherwise, a
// message cut short, a system message that does not belong in a file.
std::optional<MidiFile> readMidiFile(const std::vector<std::uint8_t>& smf);

}  // namespace vesprill
