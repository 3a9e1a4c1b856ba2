// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/midi_events.h"

#include <utility>

namespace vesprill {

namespace {

// Reads a file front to back; every read past the end fails and leaves the reader failed.
class ByteReader {
  public:
    ByteReader(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
        : bytes_(bytes), at_(from), end_(to) {}

    bool atEnd() const { return at_ >= end_; }
    std::size_t position() const { return at_; }

    std::optional<std::uint32_t> byte() {
        if (at_ >= end_) {
            return std::nullopt;
        }
        return bytes_[at_++];
    }
    std::optional<std::uint32_t> bigEndian(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto next = byte();
            if (!next) {
                return std::nullopt;
            }
            value = (value << 8) | *next;
        }
        return value;
    }
    // A variable-length quantity: at most four bytes, seven bits each, the last one's top bit
    // clear.
    std::optional<std::uint32_t> variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto next = byte();
            if (!next) {
                return std::nullopt;
            }
            value = (value << 7) | (*next & 0x7F);
            if ((*next & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
    bool skip(std::uint32_t count) {
        if (count > end_ - at_) {
            return false;
        }
        at_ += count;
        return true;
    }

  private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_;
    std::size_t end_;
};

bool hasOneDataByte(std::uint32_t status) {
    return (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0;
}

std::optional<std::vector<MidiEvent>> readTrack(ByteReader track) {
    std::vector<MidiEvent> events;
    std::uint64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!track.atEnd()) {
        const auto delta = track.variableLength();
        auto status = track.byte();
        if (!delta || !status) {
            return std::nullopt;
        }
        tick += *delta;
        MidiEvent event;
        event.tick = tick;
        std::optional<std::uint32_t> first;
        if (*status < 0x80) {
            // Running status: the byte read is the first data byte of a message of the kind
            // before it.
            if (runningStatus == 0) {
                return std::nullopt;
            }
            first = status;
            status = runningStatus;
        } else if (*status == 0xFF || *status == 0xF0 || *status == 0xF7) {
            // Meta and sysex events end running status. FluidSynth's player reads a data byte
            // after one as another such event, where this would read a message of the kind
            // before: such a track is not followed.
            runningStatus = 0;
            event.status = static_cast<std::uint8_t>(*status);
            if (*status == 0xFF) {
                const auto type = track.byte();
                if (!type) {
                    return std::nullopt;
                }
                event.data1 = static_cast<std::uint8_t>(*type);
            }
            const auto length = track.variableLength();
            if (!length) {
                return std::nullopt;
            }
            event.dataAt = track.position();
            event.dataLength = *length;
            if (!track.skip(*length)) {
                return std::nullopt;
            }
            events.push_back(event);
            if (*status == 0xFF && event.data1 == 0x2F) {
                return events;  // end of track: what follows in the chunk is never played
            }
            continue;
        } else if (*status >= 0xF0) {
            return std::nullopt;  // no other system message belongs in a file
        } else {
            runningStatus = *status;
            first = track.byte();
        }
        const auto second =
            hasOneDataByte(*status) ? std::optional<std::uint32_t>(0) : track.byte();
        if (!first || !second) {
            return std::nullopt;
        }
        event.status = static_cast<std::uint8_t>(*status);
        event.data1 = static_cast<std::uint8_t>(*first);
        event.data2 = static_cast<std::uint8_t>(*second);
        events.push_back(event);
    }
    return events;
}

}  // namespace

std::optional<MidiFile> readMidiFile(const std::vector<std::uint8_t>& smf) {
    ByteReader file(smf, 0, smf.size());
    const auto magic = file.bigEndian(4);
    const auto headerLength = file.bigEndian(4);
    if (!magic || *magic != 0x4D546864 || !headerLength || *headerLength < 6) {
        return std::nullopt;
    }
    MidiFile midi;
    const std::size_t header = file.position();
    if (!file.skip(*headerLength)) {
        return std::nullopt;
    }
    midi.division = static_cast<std::uint16_t>((smf[header + 4] << 8) | smf[header + 5]);
    while (!file.atEnd()) {
        const auto type = file.bigEndian(4);
        const auto length = file.bigEndian(4);
        if (!type || !length) {
            return std::nullopt;
        }
        const std::size_t start = file.position();
        if (!file.skip(*length)) {
            return std::nullopt;
        }
        if (*type != 0x4D54726B) {
            continue;
        }
        std::optional<std::vector<MidiEvent>> track =
            readTrack(ByteReader(smf, start, start + *length));
        if (!track) {
            return std::nullopt;
        }
        midi.tracks.push_back(std::move(*track));
    }
    return midi;
}

}  // namespace vesprill
