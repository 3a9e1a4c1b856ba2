#pragma once

#include <future>
#include <memory>

#include "sound/audio_device.h"
#include "sound/cue_medium.h"
#include "sound/sound_file.h"

typedef struct _Mix_Music Mix_Music;

namespace vesprill {

// A standard MIDI file played as the mixer's music through FluidSynth. The mixer has one
// music stream, so at most one of these sounds at a time.
class MusicMedium : public CueMedium {
  public:
    // Throws std::runtime_error "NAME: reason" when the file is not MIDI the mixer can play.
    MusicMedium(std::shared_ptr<AudioDevice> device, SoundFile file);
    ~MusicMedium() override;
    MusicMedium(const MusicMedium&) = delete;
    MusicMedium& operator=(const MusicMedium&) = delete;

    void stop() override;
    void rewind() override;
    void play() override;

  private:
    Mix_Music* load() const;
    void refresh();
    void prepareSpare();

    std::shared_ptr<AudioDevice> device_;
    SoundFile file_;
    Mix_Music* music_ = nullptr;
    // Not yet played since it was loaded, so it starts at the beginning.
    bool fresh_ = true;
    // An unplayed copy, loaded on a thread of its own while the music plays: loading costs
    // tens of milliseconds (FluidSynth reads the whole soundfont each time), which would
    // otherwise hold up the window in the handler that starts the music.
    std::future<Mix_Music*> spare_;
    // The copy just replaced, freed once the new one is playing.
    Mix_Music* retired_ = nullptr;
};

}  // namespace vesprill
