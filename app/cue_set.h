// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <optional>

#include "sound/cue_player.h"
#include "sound/sound_thread.h"

namespace vesprill {

// The game's three cue players. Opening them reads the sound files, brings up the audio
// device and loads the soundfont, which together take about as long as Qt's own start, so
// they are opened on a thread of their own while the window is being built.
class CueSet {
  public:
    CueSet();
    // Waits for the opening thread, if one still runs.
    ~CueSet();
    CueSet(const CueSet&) = delete;
    CueSet& operator=(const CueSet&) = delete;

    // Opens the count-in voice, the chime and the music, in that order, on another thread; the
    // first failure ends the opening.
    void beginOpening();
    // Waits for the opening to end (or opens them here, if it never began); throws the failure
    // that ended it, as opening the players here would have.
    void finishOpening();
    void close();

    CuePlayer countInVoice;
    CuePlayer chime;
    CuePlayer music;

  private:
    void openAll();
    // Lets the audio device rest while nothing sounds, through the application's event loop.
    void restDeviceWhenQuiet();

    std::optional<SoundThread> opener_;
    std::exception_ptr failure_;
};

}  // namespace vesprill
