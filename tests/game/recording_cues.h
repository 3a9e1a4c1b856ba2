// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/game_cues.h"

namespace vesprill {

inline std::string cueLabel(CueName cue) {
    switch (cue) {
        case CueName::CountInVoice:
            return "count-in voice";
        case CueName::Chime:
            return "chime";
        case CueName::Music:
            return "music";
    }
    return "?";
}

// Writes each cue operation to a log, as "stop music"; the real players are tested with the
// sound folder.
class RecordingCues : public GameCues {
  public:
    std::vector<std::string> log;

    std::vector<std::string> take() { return std::exchange(log, {}); }

    void stop(CueName cue) override { log.push_back("stop " + cueLabel(cue)); }
    void rewind(CueName cue) override { log.push_back("rewind " + cueLabel(cue)); }
    void play(CueName cue) override { log.push_back("play " + cueLabel(cue)); }
};

}  // namespace vesprill
