#include "app/cue_deck.h"

namespace vesprill {

CueDeck::CueDeck(CuePlayer& count321go, CuePlayer& nextWord, CuePlayer& bgm)
    : count321go_(count321go), nextWord_(nextWord), bgm_(bgm) {}

CuePlayer& CueDeck::player(CueName cue) {
    switch (cue) {
        case CueName::count_321go:
            return count321go_;
        case CueName::next_word:
            return nextWord_;
        case CueName::bgm:
            break;
    }
    return bgm_;
}

}  // namespace vesprill
