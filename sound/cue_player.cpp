#include "sound/cue_player.h"

namespace vesprill {

// Until the mixer is wired in, a player opens nothing and plays nothing.
CuePlayer::CuePlayer(std::string fileName) : fileName_(std::move(fileName)) {}
CuePlayer::~CuePlayer() { close(); }
void CuePlayer::open() {}
void CuePlayer::stop() {}
void CuePlayer::rewind() {}
void CuePlayer::play() {}
void CuePlayer::close() {}

}  // namespace vesprill
