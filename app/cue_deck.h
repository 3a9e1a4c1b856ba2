// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/cue_output.h"
#include "sound/cue_player.h"

namespace vesprill {

// Routes the game's cue operations to the three players by name.
class CueDeck : public CueOutput {
  public:
    CueDeck(CuePlayer& countInVoice, CuePlayer& chime, CuePlayer& music);

    void stop(CueName cue) override { player(cue).stop(); }
    void rewind(CueName cue) override { player(cue).rewind(); }
    void play(CueName cue) override { player(cue).play(); }

  private:
    CuePlayer& player(CueName cue);

    CuePlayer& countInVoice_;
    CuePlayer& chime_;
    CuePlayer& music_;
};

}  // namespace vesprill
