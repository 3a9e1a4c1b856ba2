// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/lcg_random.h"
#include "game/phrase_category.h"

namespace vesprill {

// The thirty phrases, ten for each built-in category, the player's own phrases once loaded,
// and the one generator that picks among them all. Strings are UTF-8.
class PhraseBank {
  public:
    static constexpr int kPhrasesPerCategory = 10;
    static constexpr int kSlotCount = kCategoryCount * kPhrasesPerCategory;

    void seed(std::uint32_t value) { random_.seed(value); }
    void fill();
    void release();
    bool filled() const { return filled_; }

    // Replaces the own set; the phrases of a game already under way were copied out.
    void setOwnPhrases(std::vector<std::string> phrases) { ownPhrases_ = std::move(phrases); }
    const std::vector<std::string>& ownPhrases() const { return ownPhrases_; }

    // Built-in categories only.
    const std::string& phraseAt(int category, int index) const;
    // One draw a pick, over the category's phrase count.
    const std::string& pickPhrase(int category);

  private:
    std::array<std::string, kSlotCount> slots_;
    std::vector<std::string> ownPhrases_;
    bool filled_ = false;
    LcgRandom random_;
};

}  // namespace vesprill
