// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/wave_playback.h"

#include <SDL2/SDL_mixer.h>

#include <stdexcept>

#include "sound/mixer_error.h"

namespace vesprill {

WavePlayback::WavePlayback(std::shared_ptr<AudioDevice> device, const SoundFile& file)
    : device_(std::move(device)) {
    // The mixer would also decode MIDI, Ogg or FLAC behind a .wav name; a waveform player
    // takes waveform files only.
    if (!file.isRiffWave()) {
        throw std::runtime_error(file.name() + ": not a RIFF WAVE file");
    }
    chunk_ = Mix_LoadWAV_RW(file.open(), 1);
    if (chunk_ == nullptr) {
        throw std::runtime_error(file.name() + ": " + mixerError());
    }
    // A converted file keeps the buffer the mixer converted it in, sized for the widest stage
    // of the conversion: for a mono 22 kHz voice, four times the samples it ends with.
    if (chunk_->allocated != 0 && chunk_->alen > 0) {
        if (void* fitted = SDL_realloc(chunk_->abuf, chunk_->alen)) {
            chunk_->abuf = static_cast<Uint8*>(fitted);
        }
    }
    channel_ = device_->claimChannel();
}

WavePlayback::~WavePlayback() {
    device_->releaseChannel(channel_);
    Mix_FreeChunk(chunk_);
}

void WavePlayback::stop() {
    device_->pauseChannel(channel_);
}

void WavePlayback::rewind() {
    Mix_HaltChannel(channel_);
}

void WavePlayback::setLevel(int percent) {
    device_->setChannelLevel(channel_, percent);
}

void WavePlayback::play() {
    // A paused channel still counts as playing.
    if (Mix_Playing(channel_) == 0) {
        Mix_PlayChannel(channel_, chunk_, 0);
    } else if (Mix_Paused(channel_) != 0) {
        Mix_Resume(channel_);
    }
    device_->wake();
}

}  // namespace vesprill
