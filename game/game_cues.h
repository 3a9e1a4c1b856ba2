// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/cue_name.h"

namespace vesprill {

// The three operations the game issues on a sound cue. None of them reports failure: a cue
// that cannot play leaves the game running without it.
class GameCues {
  public:
    virtual ~GameCues() = default;

    virtual void stop(CueName cue) = 0;
    virtual void rewind(CueName cue) = 0;
    virtual void play(CueName cue) = 0;
};

}  // namespace vesprill
