// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/cue_player.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "sound/audio_device.h"
#include "sound/midi_playback.h"
#include "sound/sound_file.h"
#include "sound/wave_playback.h"

namespace vesprill {

namespace {

// Returns the part from the last dot on, lowercased, so "Bell.WAV" gives ".wav"; a name with no
// dot gives an empty string, which open() rejects.
std::string lowerExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return {};
    }
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

CuePlayer::CuePlayer(std::string fileName) : fileName_(std::move(fileName)) {}

CuePlayer::~CuePlayer() {
    close();
}

void CuePlayer::open() {
    // Closing first means a second open() drops the old playback, and a throw below leaves the
    // player closed rather than on its old file.
    close();
    const std::string extension = lowerExtension(fileName_);
    const bool waveform = extension == ".wav";
    // The kind is checked before the device is acquired, so an unknown extension never brings up
    // audio.
    if (!waveform && extension != ".mid" && extension != ".midi") {
        throw std::runtime_error(fileName_ + ": no player for this kind of file");
    }
    std::shared_ptr<AudioDevice> device;
    try {
        device = AudioDevice::acquire();
    } catch (const std::runtime_error& error) {
        // The file name is put in front of the device's message, giving the "FILE: reason" form
        // the header promises.
        throw std::runtime_error(fileName_ + ": " + error.what());
    }
    SoundFile file(fileName_);
    if (waveform) {
        // Only the waveform playback is given the shared device; the MIDI playback takes just the
        // file.
        playback_ = std::make_unique<WavePlayback>(std::move(device), file);
    } else {
        playback_ = std::make_unique<MidiPlayback>(std::move(file));
    }
    // The music stream outlives its players: a new one sets it to its own level.
    playback_->setLevel(level_);
}

void CuePlayer::stop() {
    if (playback_) {
        playback_->stop();
    }
}

void CuePlayer::rewind() {
    if (playback_) {
        playback_->rewind();
    }
}

void CuePlayer::play() {
    if (playback_) {
        playback_->play();
    }
}

// The level is kept even while closed, so the next open() applies it to the new playback.
void CuePlayer::setLevel(int percent) {
    level_ = percent;
    if (playback_) {
        playback_->setLevel(percent);
    }
}

void CuePlayer::close() {
    // Destroying the playback is all that closing does; stop, rewind and play then do nothing
    // until open() is called again.
    playback_.reset();
}

}  // namespace vesprill
