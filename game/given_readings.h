// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <unordered_map>

#include "game/phrase_text.h"

namespace vesprill {

class PhraseBank;

// Phrase to the reading the game was given for it, rather than one a dictionary guessed: the
// built-in sets' readings and those the player wrote in phrases.txt. Made afresh where it is
// needed (the 苦手な単語 game reads the player's file again, which may have changed), since
// the records keep the phrases but not their readings.
class GivenReadings {
  public:
    // The built-in sets', from a bank that has been filled.
    void addBuiltIn(const PhraseBank& bank);
    // A phrase list's, such as phrases.txt's, each in its phrase's place.
    void add(const PhraseList& list);
    // A phrase named twice keeps the first reading given for it; an empty reading is none.
    void add(const std::string& phrase, const std::string& reading);

    // Empty for none.
    const std::string& readingOf(const std::string& phrase) const;
    bool empty() const { return readings_.empty(); }

  private:
    std::unordered_map<std::string, std::string> readings_;
};

}  // namespace vesprill
