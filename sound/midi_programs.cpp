#include "sound/midi_programs.h"

#include <cstddef>
#include <optional>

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

// Adds the programs of one track's program changes; false when the track cannot be followed.
bool readTrack(ByteReader track, ProgramSet& programs) {
    std::uint32_t runningStatus = 0;
    while (!track.atEnd()) {
        if (!track.variableLength()) {
            return false;
        }
        auto status = track.byte();
        if (!status) {
            return false;
        }
        if (*status < 0x80) {
            // Running status: the byte read is the first data byte of a message of the kind
            // before it.
            if (runningStatus == 0) {
                return false;
            }
            if ((runningStatus & 0xF0) == 0xC0) {
                programs.set(*status);
            } else if ((runningStatus & 0xF0) != 0xD0 && !track.byte()) {
                return false;
            }
            continue;
        }
        if (*status == 0xFF || *status == 0xF0 || *status == 0xF7) {
            // Meta and sysex events end running status. FluidSynth's player reads a data byte
            // after one as another such event, and finds program changes where this would
            // skip data: such a track is not followed.
            runningStatus = 0;
        }
        if (*status == 0xFF) {
            const auto type = track.byte();
            const auto length = track.variableLength();
            if (!type || !length || !track.skip(*length)) {
                return false;
            }
            if (*type == 0x2F) {
                return true;  // end of track: what follows in the chunk is never played
            }
            continue;
        }
        if (*status == 0xF0 || *status == 0xF7) {
            const auto length = track.variableLength();
            if (!length || !track.skip(*length)) {
                return false;
            }
            continue;
        }
        if (*status >= 0xF0) {
            return false;  // no other system message belongs in a file
        }
        runningStatus = *status;
        const auto first = track.byte();
        if (!first) {
            return false;
        }
        if ((*status & 0xF0) == 0xC0) {
            programs.set(*first & 0x7F);
        } else if ((*status & 0xF0) != 0xD0 && !track.byte()) {
            return false;
        }
    }
    return true;
}

}  // namespace

ProgramSet programsChosenBy(const std::vector<std::uint8_t>& smf) {
    ProgramSet everything;
    everything.set();
    ByteReader file(smf, 0, smf.size());
    const auto magic = file.bigEndian(4);
    const auto headerLength = file.bigEndian(4);
    if (!magic || *magic != 0x4D546864 || !headerLength || *headerLength < 6 ||
        !file.skip(*headerLength)) {
        return everything;
    }
    ProgramSet programs;
    programs.set(0);
    while (!file.atEnd()) {
        const auto type = file.bigEndian(4);
        const auto length = file.bigEndian(4);
        if (!type || !length) {
            return everything;
        }
        const std::size_t start = file.position();
        if (!file.skip(*length)) {
            return everything;
        }
        // Chunks of other kinds are skipped, by the player as here.
        if (*type == 0x4D54726B && !readTrack(ByteReader(smf, start, start + *length), programs)) {
            return everything;
        }
    }
    return programs;
}

}  // namespace vesprill
