// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vesprill {

// SDL_mixer's description of its last failure, or "原因不明のエラー" when it gave none.
std::string mixerError();

}  // namespace vesprill
