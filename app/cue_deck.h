#pragma once

#include "game/cue_output.h"
#include "sound/cue_player.h"

namespace vesprill {

// Routes the game's cue operations to the three players by name.
class CueDeck : public CueOutput {
  public:
    CueDeck(CuePlayer& count321go, CuePlayer& nextWord, CuePlayer& bgm);

    void stop(CueName cue) override { player(cue).stop(); }
    void rewind(CueName cue) override { player(cue).rewind(); }
    void play(CueName cue) override { player(cue).play(); }

  private:
    CuePlayer& player(CueName cue);

    CuePlayer& count321go_;
    CuePlayer& nextWord_;
    CuePlayer& bgm_;
};

}  // namespace vesprill
