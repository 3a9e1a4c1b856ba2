// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "sound/audio_device.h"
#include "sound/playback.h"
#include "sound/sound_file.h"

struct Mix_Chunk;

namespace vesprill {

// A RIFF WAVE file decoded whole into a chunk that plays on a channel of its own.
class WavePlayback : public Playback {
  public:
    // Throws std::runtime_error "NAME: reason" when the file is not a WAVE the mixer can play.
    WavePlayback(std::shared_ptr<AudioDevice> device, const SoundFile& file);
    ~WavePlayback() override;
    WavePlayback(const WavePlayback&) = delete;
    WavePlayback& operator=(const WavePlayback&) = delete;

    void stop() override;
    void rewind() override;
    void play() override;
    void setLevel(int percent) override;

  private:
    std::shared_ptr<AudioDevice> device_;
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace vesprill
