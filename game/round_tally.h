// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "game/round_summary.h"

namespace vesprill {

// Adds up one round as the controller reports it, with the times it passes in.
class RoundTally {
  public:
    // Forgets whatever round came before.
    void begin(int category, std::string phraseList,
               std::chrono::system_clock::time_point startedAt);
    void phraseShown(const std::string& phrase, std::chrono::milliseconds at);
    // A wrong answer, with its kind and text when they were told.
    void missed(std::optional<PhraseMiss> told = std::nullopt);
    // The phrase last shown was answered correctly, its time split as the composition went.
    void answered(std::chrono::milliseconds at,
                  std::optional<PhraseTimeSplit> timeSplit = std::nullopt);
    RoundSummary finish() const { return round_; }

  private:
    RoundSummary round_;
    std::chrono::milliseconds shownAt_{0};
};

}  // namespace vesprill
