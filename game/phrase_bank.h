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

// A phrase drawn and its reading, empty for none; both refer into the bank.
struct DrawnPhrase {
    const std::string& text;
    const std::string& reading;
};

// The thirty phrases, ten for each built-in category, with their readings, the lists of the
// player's own and weakest phrases once given, and the one generator that picks among them
// all. Strings are UTF-8.
class PhraseBank {
  public:
    static constexpr int kPhrasesPerCategory = 10;
    static constexpr int kSlotCount = kCategoryCount * kPhrasesPerCategory;

    void seed(std::uint32_t value) { random_.seed(value); }
    void fill();
    void release();

    // Replaces the own set; the phrases of a game already under way were copied out. Each
    // reading goes with the phrase in the same place; one empty or missing is none.
    void setOwnPhrases(std::vector<std::string> phrases, std::vector<std::string> readings = {});
    const std::vector<std::string>& ownPhrases() const { return ownPhrases_; }
    // The same for the weakest phrases, which come from every set: each takes the reading given
    // with it, or else the one the bank knows for it, built in or of the own set now loaded, or
    // none.
    void setWeakestPhrases(std::vector<std::string> phrases,
                           std::vector<std::string> readings = {});
    const std::vector<std::string>& weakestPhrases() const { return weakestPhrases_; }
    // The phrases a set made of a list (OwnWords, WeakestWords) holds; empty for the others.
    const std::vector<std::string>& listPhrases(int category) const;

    // Built-in categories only. A phrase of kana alone has no reading: it is empty.
    const std::string& phraseAt(int category, int index) const;
    const std::string& readingAt(int category, int index) const;
    // One draw a pick, over the category's phrase count.
    DrawnPhrase draw(int category);
    const std::string& pickPhrase(int category) { return draw(category).text; }

  private:
    std::array<std::string, kSlotCount> slots_;
    std::array<std::string, kSlotCount> readings_;
    std::vector<std::string> ownPhrases_;
    std::vector<std::string> ownReadings_;
    std::vector<std::string> weakestPhrases_;
    std::vector<std::string> weakestReadings_;
    LcgRandom random_;
};

}  // namespace vesprill
