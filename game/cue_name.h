// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

enum class CueName {
    CountInVoice,  // "3, 2, 1, go" at the start of a game
    Chime,         // after a correct answer
    Music,         // background music, from the end of the count-in
};

}  // namespace vesprill
