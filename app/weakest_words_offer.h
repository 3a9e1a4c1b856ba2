// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/given_readings.h"
#include "game/phrase_text.h"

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

    // Where the readings given for the phrases come from, read when a game starts; without
    // it the game knows only the readings the bank holds.
    void setGivenReadings(std::function<GivenReadings()> read) {
        readGivenReadings_ = std::move(read);
    }

    // The ten weakest phrases across all sets, slowest first, ranked by the readings given.
    std::vector<std::string> weakestPhrases();
    // The same, each with the reading given for it, or none.
    PhraseList weakestList();

  private:
    GivenReadings givenReadings() const;
    std::vector<std::string> rankedWith(const GivenReadings& given);

    RoundRecords& records_;
    MainWindow& window_;
    std::function<GivenReadings()> readGivenReadings_;
    bool lookedAt_ = false;
};

}  // namespace vesprill
