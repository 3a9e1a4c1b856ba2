// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

enum class GameState {
    Idle,     // from start-up until the first game
    CountIn,  // "3", "2", "1"
    Playing,  // the clock runs
    Stopped,  // after time-out or end typing
};

}  // namespace vesprill
