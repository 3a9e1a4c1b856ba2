// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/cue_player.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "sound/audio_device.h"
#include "sound/chunk_medium.h"
#include "sound/music_medium.h"
#include "sound/sound_file.h"

namespace vesprill {

namespace {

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
    close();
    const std::string extension = lowerExtension(fileName_);
    const bool waveform = extension == ".wav";
    if (!waveform && extension != ".mid" && extension != ".midi") {
        throw std::runtime_error(fileName_ + ": no player for this kind of file");
    }
    std::shared_ptr<AudioDevice> device;
    try {
        device = AudioDevice::acquire();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fileName_ + ": " + error.what());
    }
    SoundFile file(fileName_);
    if (waveform) {
        medium_ = std::make_unique<ChunkMedium>(std::move(device), file);
    } else {
        medium_ = std::make_unique<MusicMedium>(std::move(device), std::move(file));
    }
}

void CuePlayer::stop() {
    if (medium_) {
        medium_->stop();
    }
}

void CuePlayer::rewind() {
    if (medium_) {
        medium_->rewind();
    }
}

void CuePlayer::play() {
    if (medium_) {
        medium_->play();
    }
}

void CuePlayer::close() {
    medium_.reset();
}

}  // namespace vesprill
