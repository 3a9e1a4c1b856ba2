// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "records/weakest_phrases.h"

namespace vesprill {

class MainWindow;
class RoundRecords;

// The 苦手な単語 item in the 開始 menu: there once the records hold ten phrases with three
// correct answers or more, over all sets, and gone while they do not. Looked at when the
// menu first opens in a run, never at start-up, and again after every round kept.
class WeakestWordsOffer {
  public:
    WeakestWordsOffer(RoundRecords& records, MainWindow& window);

    // When the 開始 menu is about to open: the first time only, for rounds kept later bring
    // their own update.
    void startMenuOpening();
    // After a round is kept.
    void update();

    // The readings the phrases are ranked by; without it, each is ranked by its characters.
    void setReadingLookup(ReadingLookup readingOf) { readingOf_ = std::move(readingOf); }

    // The ten weakest phrases across all sets, slowest first.
    std::vector<std::string> weakestPhrases();

  private:
    RoundRecords& records_;
    MainWindow& window_;
    ReadingLookup readingOf_;
    bool lookedAt_ = false;
};

}  // namespace vesprill
