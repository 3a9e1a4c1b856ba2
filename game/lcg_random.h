// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace vesprill {

// A 32-bit linear congruential generator. The constants and the way a draw is scaled are fixed
// so that a given seed always yields the same sequence of phrases.
class LcgRandom {
  public:
    void seed(std::uint32_t value) { state_ = value; }
    std::uint32_t state() const { return state_; }

    // One step, then the upper half of state * n: a number in [0, n).
    std::uint32_t draw(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{state_} * n) >> 32);
    }

  private:
    std::uint32_t state_ = 0;
};

}  // namespace vesprill
