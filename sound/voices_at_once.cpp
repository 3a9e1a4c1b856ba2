// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/voices_at_once.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "sound/midi_events.h"

namespace vesprill {

namespace {

constexpr double kDefaultTempo = 500000;  // microseconds a quarter note, until a tempo event
constexpr double kShortestNote = 0.010;   // FluidSynth's synth.min-note-length, its default
constexpr double kBlockFrames = 64;       // FluidSynth renders, and its player ticks, by these
constexpr double kMillisecond = 0.001;    // the player's clock counts whole milliseconds

constexpr std::uint8_t kSustainPedal = 64;
constexpr std::uint8_t kSostenutoPedal = 66;
constexpr std::uint8_t kParameterLow = 98;  // non-registered parameter number, low and high
constexpr std::uint8_t kParameterHigh = 99;
constexpr std::uint8_t kMonoMode = 126;
constexpr std::uint8_t kPedalDown = 64;

constexpr std::size_t kChannels = 16;
constexpr std::size_t kKeys = 128;

struct Sounding {
    double from = 0;
    double until = 0;  // the end of its release, the margin left out
    int voices = 0;
};

struct OpenNote {
    double from = 0;
    std::size_t track = 0;
};

}  // namespace

std::optional<int> mostVoicesAtOnce(const std::vector<std::uint8_t>& smf, const KeyVoices& keys,
                                    double sampleRate) {
    const std::optional<MidiFile> file = readMidiFile(smf);
    if (!file || keys.releaseModulated || file->division == 0 || (file->division & 0x8000) != 0) {
        return std::nullopt;
    }
    // The tracks' events in the order of their ticks, a track's own in its order.
    struct Placed {
        std::size_t track;
        const MidiEvent* event;
    };
    std::vector<Placed> events;
    for (std::size_t track = 0; track < file->tracks.size(); ++track) {
        for (const MidiEvent& event : file->tracks[track]) {
            events.push_back({track, &event});
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Placed& a, const Placed& b) {
        return a.event->tick < b.event->tick;
    });

    const double block = kBlockFrames / sampleRate;
    double tempo = kDefaultTempo;
    double longestTick = tempo / file->division / 1e6;
    int tempoChanges = 0;
    double seconds = 0;
    std::uint64_t lastTick = 0;
    std::vector<std::vector<OpenNote>> open(kChannels * kKeys);
    std::vector<Sounding> notes;
    for (const Placed& placed : events) {
        const MidiEvent& event = *placed.event;
        const double tickSeconds = tempo / file->division / 1e6;
        seconds += static_cast<double>(event.tick - lastTick) * tickSeconds;
        lastTick = event.tick;
        if (event.status == 0xFF) {
            if (event.data1 == 0x21) {
                return std::nullopt;  // a port: which channel an event meets is the player's
            }
            if (event.data1 == 0x51) {
                if (event.dataLength != 3) {
                    return std::nullopt;
                }
                const std::uint8_t* at = smf.data() + event.dataAt;
                tempo = (at[0] << 16) | (at[1] << 8) | at[2];
                longestTick = std::max(longestTick, tempo / file->division / 1e6);
                ++tempoChanges;
            }
            continue;
        }
        const int kind = event.status & 0xF0;
        if (event.status >= 0xF0 || kind == 0xC0 || kind == 0xD0 || kind == 0xE0 || kind == 0xA0) {
            continue;
        }
        if (event.data1 > 0x7F || event.data2 > 0x7F) {
            return std::nullopt;  // refused by the synthesizer, a note-off among them
        }
        if (kind == 0xB0) {
            const bool pedal = event.data1 == kSustainPedal || event.data1 == kSostenutoPedal;
            if ((pedal && event.data2 >= kPedalDown) || event.data1 == kParameterLow ||
                event.data1 == kParameterHigh || event.data1 == kMonoMode) {
                return std::nullopt;
            }
            continue;
        }
        const int key = event.data1;
        std::vector<OpenNote>& onKey = open[(event.status & 0x0FU) * kKeys + event.data1];
        if (kind == 0x90 && event.data2 > 0) {
            if (keys.voices[key] > 0) {
                onKey.push_back({seconds, placed.track});
            }
            continue;
        }
        // The player sends the events of one tick of its clock track by track, so a note-on
        // of another track that close before this note-off may come after it: such a note is
        // left sounding until its key's next note-off.
        const double together = block + kMillisecond + tickSeconds;
        std::erase_if(onKey, [&](const OpenNote& note) {
            if (note.track != placed.track && note.from > seconds - together) {
                return false;
            }
            notes.push_back(
                {note.from, std::max(seconds, note.from + kShortestNote) + keys.releaseSeconds[key],
                 keys.voices[key]});
            return true;
        });
    }
    for (std::size_t slot = 0; slot < open.size(); ++slot) {
        for (const OpenNote& note : open[slot]) {
            notes.push_back(
                {note.from, std::numeric_limits<double>::infinity(), keys.voices[slot % 128]});
        }
    }

    // Each event may reach the synthesizer up to a block, a millisecond and half a tick off
    // its time, and each tempo change may shift all that follow by as much again. A voice
    // is released within a block of its release's end and taken back a block after that.
    const double late = block + kMillisecond + longestTick / 2;
    const double margin = 2 * late * (tempoChanges + 1) + 2 * block;
    std::vector<std::pair<double, int>> changes;
    changes.reserve(notes.size() * 2);
    for (const Sounding& note : notes) {
        changes.emplace_back(note.from, note.voices);
        changes.emplace_back(note.until + margin, -note.voices);
    }
    // Where a note starts as another ends, both count.
    std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second > b.second);
    });
    int sounding = 0;
    int most = 0;
    for (const auto& [at, change] : changes) {
        sounding += change;
        most = std::max(most, sounding);
    }
    return most;
}

}  // namespace vesprill
