#pragma once

#include <string>

namespace vesprill {

// SDL_mixer's description of its last failure, or "原因不明のエラー" when it gave none.
std::string mixerError();

}  // namespace vesprill
