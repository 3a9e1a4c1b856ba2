// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/midi_programs.h"

#include "sound/midi_events.h"

namespace vesprill {

// Collects the programs a standard MIDI file selects by scanning each track's program-change
// events, with status 0xC0 to 0xCF, as readMidiFile returns them. A file it cannot parse gives the
// whole set.
ProgramSet programsChosenBy(const std::vector<std::uint8_t>& smf) {
    const std::optional<MidiFile> file = readMidiFile(smf);
    if (!file) {
        ProgramSet everything;
        return everything.set();
    }
    ProgramSet programs;
    // Set even when no event names it.
    programs.set(0);
    for (const std::vector<MidiEvent>& track : file->tracks) {
        for (const MidiEvent& event : track) {
            if ((event.status & 0xF0) == 0xC0) {
                programs.set(event.data1 & 0x7F);
            }
        }
    }
    return programs;
}

}  // namespace vesprill
