#include "sound/music_medium.h"

#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_thread.h>

#include <stdexcept>
#include <utility>

#include "sound/mixer_error.h"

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

void release(Mix_Music* music) {
    if (music != nullptr) {
        Mix_FreeMusic(music);
    }
}

}  // namespace

MusicMedium::MusicMedium(std::shared_ptr<AudioDevice> device, SoundFile file)
    : device_(std::move(device)), file_(std::move(file)) {
    if (!looksLikeStandardMidi(file_)) {
        throw std::runtime_error(file_.name() + ": not a standard MIDI file");
    }
    // Loaded as MIDI and nothing else, or the mixer would try its other decoders on it.
    music_ = load();
    if (music_ == nullptr) {
        throw std::runtime_error(file_.name() + ": " + mixerError());
    }
}

MusicMedium::~MusicMedium() {
    release(music_);
    if (spare_.valid()) {
        release(spare_.get());
    }
    release(retired_);
}

Mix_Music* MusicMedium::load() const {
    return Mix_LoadMUSType_RW(file_.open(), MUS_MID, 1);
}

void MusicMedium::stop() {
    Mix_PauseMusic();
}

void MusicMedium::rewind() {
    Mix_HaltMusic();
    refresh();
}

void MusicMedium::play() {
    // Paused music still counts as playing. So, with this mixer, does FluidSynth music that
    // has played to its end: only a rewind brings it back to the start.
    if (Mix_PlayingMusic() == 0) {
        refresh();
        Mix_PlayMusic(music_, 0);
        fresh_ = false;
        prepareSpare();
    } else if (Mix_PausedMusic() != 0) {
        Mix_ResumeMusic();
    }
}

void MusicMedium::refresh() {
    if (fresh_) {
        return;
    }
    // FluidSynth's player cannot seek through this version of the mixer, and one that was
    // halted goes on from where it was; an unplayed copy starts at the beginning. If no
    // copy can be had the old one stays, and plays on from where it was.
    Mix_Music* copy = spare_.valid() ? spare_.get() : load();
    if (copy == nullptr) {
        return;
    }
    release(retired_);
    retired_ = std::exchange(music_, copy);
    fresh_ = true;
}

void MusicMedium::prepareSpare() {
    release(std::exchange(retired_, nullptr));
    if (!spare_.valid()) {
        spare_ = std::async(std::launch::async, [this] {
            Mix_Music* copy = load();
            // SDL keeps its error text per thread and frees it only for threads it made.
            SDL_TLSCleanup();
            return copy;
        });
    }
}

}  // namespace vesprill
