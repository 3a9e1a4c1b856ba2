// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/mixer_error.h"

#include <SDL2/SDL_mixer.h>

namespace vesprill {

std::string mixerError() {
    const char* text = Mix_GetError();
    return (text != nullptr && *text != '\0') ? text : "原因不明のエラー";
}

}  // namespace vesprill
