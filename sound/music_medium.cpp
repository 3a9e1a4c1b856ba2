#include "sound/music_medium.h"

#include <stdexcept>
#include <utility>

#include "sound/music_stream.h"

namespace vesprill {

namespace {

std::uint32_t bigEndian(const SoundFile& file, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | file.byteAt(offset + static_cast<std::size_t>(i));
    }
    return value;
}

// The header of a standard MIDI file and the start of its first track. FluidSynth reads
// the body only when it plays, so a file that is plainly not MIDI must be caught here.
bool looksLikeStandardMidi(const SoundFile& file) {
    if (!file.startsWith("MThd") || file.size() < 14) {
        return false;
    }
    const std::uint32_t headerLength = bigEndian(file, 4, 4);
    const std::uint32_t format = bigEndian(file, 8, 2);
    const std::uint32_t tracks = bigEndian(file, 10, 2);
    const std::uint32_t division = bigEndian(file, 12, 2);
    if (headerLength < 6 || format > 2 || tracks == 0 || division == 0) {
        return false;
    }
    const std::size_t firstTrack = 8 + std::size_t{headerLength};
    return file.hasAt(firstTrack, "MTrk") && file.size() >= firstTrack + 8;
}

}  // namespace

MusicMedium::MusicMedium(std::shared_ptr<AudioDevice> device, SoundFile file)
    : file_(std::move(file)) {
    if (!looksLikeStandardMidi(file_)) {
        throw std::runtime_error(file_.name() + ": not a standard MIDI file");
    }
    try {
        stream_ = MusicStream::acquire(std::move(device));
    } catch (const SoundFontError&) {
        throw;  // not this file's fault: the message names the soundfont
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file_.name() + ": " + error.what());
    }
}

MusicMedium::~MusicMedium() {
    stream_->release(this);
}

void MusicMedium::stop() {
    stream_->pause();
}

void MusicMedium::rewind() {
    stream_->halt();
}

void MusicMedium::play() {
    // Paused music still counts as playing, and so does music that has played to its end:
    // only a rewind brings it back to the start. Every start is a fresh sequence player on
    // the one synthesizer, so it begins at the first tick without reloading anything.
    if (!stream_->active()) {
        stream_->start(file_.bytes(), this);
    } else if (stream_->paused()) {
        stream_->resume();
    }
}

}  // namespace vesprill
