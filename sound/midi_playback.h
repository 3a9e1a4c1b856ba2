// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "sound/playback.h"
#include "sound/sound_file.h"

namespace vesprill {

class MusicStream;

// A standard MIDI file played as the mixer's music through FluidSynth. The mixer has one
// music stream, so at most one of these sounds at a time, and stop and play act on whatever
// music is sounding, as the mixer's own music commands do.
class MidiPlayback : public Playback {
  public:
    // Throws std::runtime_error "NAME: reason" when the file is not a standard MIDI file,
    // and SoundFontError when the soundfont cannot be loaded.
    explicit MidiPlayback(SoundFile file);
    ~MidiPlayback() override;
    MidiPlayback(const MidiPlayback&) = delete;
    MidiPlayback& operator=(const MidiPlayback&) = delete;

    void stop() override;
    void rewind() override;
    void play() override;
    // The mixer's one music stream, so whatever music is sounding.
    void setLevel(int percent) override;

  private:
    SoundFile file_;
    std::shared_ptr<MusicStream> stream_;
};

}  // namespace vesprill
