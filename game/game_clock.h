// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace vesprill {

// The two times the game asks for: how long things took, on a clock that never jumps, and
// when a round began, in universal time, for the record.
class GameClock {
  public:
    virtual ~GameClock() = default;

    virtual std::chrono::milliseconds elapsed() const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

// The machine's own clocks.
class SystemGameClock final : public GameClock {
  public:
    std::chrono::milliseconds elapsed() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
    std::chrono::system_clock::time_point now() const override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace vesprill
