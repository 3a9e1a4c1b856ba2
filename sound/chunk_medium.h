// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "sound/audio_device.h"
#include "sound/cue_medium.h"
#include "sound/sound_file.h"

struct Mix_Chunk;

namespace vesprill {

// A RIFF WAVE file decoded whole into a chunk that plays on a channel of its own.
class ChunkMedium : public CueMedium {
  public:
    // Throws std::runtime_error "NAME: reason" when the file is not a WAVE the mixer can play.
    ChunkMedium(std::shared_ptr<AudioDevice> device, const SoundFile& file);
    ~ChunkMedium() override;
    ChunkMedium(const ChunkMedium&) = delete;
    ChunkMedium& operator=(const ChunkMedium&) = delete;

    void stop() override;
    void rewind() override;
    void play() override;

  private:
    std::shared_ptr<AudioDevice> device_;
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
};

}  // namespace vesprill
