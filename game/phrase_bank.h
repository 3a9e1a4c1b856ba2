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

// The thirty phrases, ten for each built-in category, the lists of the player's own and
// weakest phrases once given, and the one generator that picks among them all. Strings are
// UTF-8.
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
    // The same for the weakest phrases.
    void setWeakestPhrases(std::vector<std::string> phrases) {
        weakestPhrases_ = std::move(phrases);
    }
    const std::vector<std::string>& weakestPhrases() const { return weakestPhrases_; }
    // The phrases a set made of a list (OwnWords, WeakestWords) holds; empty for the others.
    const std::vector<std::string>& listPhrases(int category) const;

    // Built-in categories only.
    const std::string& phraseAt(int category, int index) const;
    // One draw a pick, over the category's phrase count.
    const std::string& pickPhrase(int category);

  private:
    std::array<std::string, kSlotCount> slots_;
    std::vector<std::string> ownPhrases_;
    std::vector<std::string> weakestPhrases_;
    bool filled_ = false;
    LcgRandom random_;
};

}  // namespace vesprill
