// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/round_keeper.h"

#include <optional>
#include <utility>

#include "records/round_records.h"
#include "records/round_result.h"
#include "ui/main_window.h"

namespace vesprill {

RoundKeeper::RoundKeeper(RoundRecords& records, MainWindow& window, FaultReporter reportFault)
    : records_(records), window_(window), reportFault_(std::move(reportFault)) {}

void RoundKeeper::roundStarting() {
    records_.prepareToKeep();
}

// A throwing keep leaves standing empty, and the result is still shown, built from an empty
// standing.
void RoundKeeper::roundFinished(const RoundSummary& round) {
    std::optional<RoundStanding> standing;
    std::string fault;
    try {
        standing = records_.keep(round);
    } catch (const std::exception& error) {
        fault = error.what();
    }
    window_.showRoundResult(roundResultLines(round, standing));
    // Reported at most once per keeper, and only after the result is on screen; an error with
    // empty text is never reported.
    if (!fault.empty() && !faultReported_ && reportFault_) {
        faultReported_ = true;
        reportFault_(fault);
    }
    // Skipped when the round was not kept.
    if (standing && roundKept_) {
        roundKept_();
    }
}

}  // namespace vesprill
