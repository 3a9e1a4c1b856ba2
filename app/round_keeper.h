// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "game/round_summary.h"

namespace vesprill {

class MainWindow;
class RoundRecords;

// Keeps each round in the records and shows the player how it went. A records file that
// cannot be used costs the round its record, never the game: the result says it was not
// kept, and the file is named in an error box once a run, after the result is up.
class RoundKeeper : public RoundSink {
  public:
    using FaultReporter = std::function<void(const std::string& message)>;

    RoundKeeper(RoundRecords& records, MainWindow& window, FaultReporter reportFault);

    // Has the records ready for the round's end while it is played.
    void roundStarting() override;
    void roundFinished(const RoundSummary& round) override;

    // Runs once each round is kept, after its result is up: for whatever shows the records.
    void setRoundKeptHandler(std::function<void()> handler) { roundKept_ = std::move(handler); }

  private:
    RoundRecords& records_;
    MainWindow& window_;
    FaultReporter reportFault_;
    bool faultReported_ = false;
    std::function<void()> roundKept_;
};

}  // namespace vesprill
