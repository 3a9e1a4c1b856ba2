// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "game/game_cues.h"
#include "sound/cue_player.h"
#include "sound/sound_thread.h"

namespace vesprill {

// The game's three cues, each a player of its sound file, and the game's commands routed to
// them by name. Opening them reads the sound files, brings up the audio device and loads the
// soundfont, which together take about as long as Qt's own start, so they can be opened on a
// thread of their own while the window is being built.
class CueDeck : public GameCues {
  public:
    CueDeck();
    // Waits for the opening thread, if one still runs.
    ~CueDeck() override;
    CueDeck(const CueDeck&) = delete;
    CueDeck& operator=(const CueDeck&) = delete;

    // Opens the count-in voice, the chime and the music, in that order, on another thread; the
    // first failure ends the opening.
    void beginOpening();
    // Waits for the opening to end (or opens them here, if it never began); throws the failure
    // that ended it, as opening the players here would have.
    void finishOpening();
    // Lets the audio device rest while nothing sounds. The commands' thread must take the
    // rest, so the audio thread's report is handed to post, which must run what it is given
    // on that thread later and return at once.
    void restWhenQuiet(std::function<void(std::function<void()>)> post);
    void close();
    // The count-in voice's and the chime's loudness, and the music's, in percent of the
    // sounds as recorded; from the commands' thread, once the opening has ended.
    void setLevels(int effectsPercent, int musicPercent);

    void stop(CueName cue) override { player(cue).stop(); }
    void rewind(CueName cue) override { player(cue).rewind(); }
    void play(CueName cue) override { player(cue).play(); }

    CuePlayer countInVoice;
    CuePlayer chime;
    CuePlayer music;

  private:
    CuePlayer& player(CueName cue);
    void openAll();

    std::optional<SoundThread> opener_;
    std::exception_ptr failure_;
};

}  // namespace vesprill
