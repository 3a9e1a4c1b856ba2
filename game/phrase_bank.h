#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/lcg_random.h"
#include "game/phrase_category.h"

namespace vesprill {

// The thirty phrases, ten for each category, and the generator that picks among them.
// Strings are UTF-8.
class PhraseBank {
  public:
    static constexpr int kPhrasesPerCategory = 10;
    static constexpr int kSlotCount = kCategoryCount * kPhrasesPerCategory;

    void seed(std::uint32_t value) { random_.seed(value); }
    void fill();
    void release();
    bool filled() const { return filled_; }

    const std::string& phraseAt(int category, int index) const;
    const std::string& pickPhrase(int category);

  private:
    std::array<std::string, kSlotCount> slots_;
    bool filled_ = false;
    LcgRandom random_;
};

}  // namespace vesprill
