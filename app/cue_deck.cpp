// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cue_deck.h"

namespace vesprill {

CueDeck::CueDeck(CuePlayer& countInVoice, CuePlayer& chime, CuePlayer& music)
    : countInVoice_(countInVoice), chime_(chime), music_(music) {}

CuePlayer& CueDeck::player(CueName cue) {
    switch (cue) {
        case CueName::CountInVoice:
            return countInVoice_;
        case CueName::Chime:
            return chime_;
        case CueName::Music:
            break;
    }
    return music_;
}

}  // namespace vesprill
