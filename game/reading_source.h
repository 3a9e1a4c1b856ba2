// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vesprill {

// Finds readings for the player's own phrases that came without one. Asked only when a
// reading is about to be shown, so that whatever stands behind it starts only then.
class ReadingSource {
  public:
    virtual ~ReadingSource() = default;

    // In hiragana; empty when there is none to be had, never a part of one. A source may say
    // instead, once, why none can be had at all, for the band to show in the reading's place.
    virtual std::string readingOf(const std::string& phrase) = 0;
};

}  // namespace vesprill
