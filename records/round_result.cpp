// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/round_result.h"

#include <cstdint>

#include "game/round_breakdown.h"

namespace vesprill {

namespace {

std::string signedDifference(int difference) {
    // No change shows as ±0 rather than +0.
    if (difference == 0) {
        return "±0";
    }
    // The minus sign, as Japanese text sets a number below zero, not the hyphen-minus.
    return (difference > 0 ? "+" : "−") + std::to_string(difference > 0 ? difference : -difference);
}

std::string wholeSeconds(std::int64_t milliseconds) {
    // Rounds half up to whole seconds: 1499 ms gives 1, 1500 ms gives 2.
    return std::to_string((milliseconds + 500) / 1000);
}

// Where the round's time went, when an input method composed it.
int conversionMisses(const RoundSummary& round) {
    int misses = 0;
    // Counts only misses of kind WrongCandidate, over every shown phrase; other kinds add nothing.
    for (const ShownPhrase& phrase : round.phrases) {
        for (const PhraseMiss& miss : phrase.missed) {
            misses += miss.kind == MissKind::WrongCandidate ? 1 : 0;
        }
    }
    return misses;
}

// A wrong candidate needs a composition, so a round with any has a breakdown.
void addBreakdown(const RoundSummary& round, std::vector<std::string>& lines) {
    // A round no input method composed has no breakdown and gets no line here.
    if (const std::optional<RoundBreakdown> breakdown = roundBreakdown(round)) {
        std::string line = "かな " + wholeSeconds(breakdown->kanaMilliseconds) + " 秒　変換 " +
                           wholeSeconds(breakdown->conversionMilliseconds) + " 秒";
        // The count is appended only when it is above zero, so a round with none ends at its
        // conversion seconds.
        if (const int misses = conversionMisses(round); misses > 0) {
            line += "　変換ミス " + std::to_string(misses) + " 回";
        }
        lines.push_back(std::move(line));
    }
}

std::vector<std::string> standingLines(const RoundSummary& round,
                                       const std::optional<RoundStanding>& standing) {
    // This first line is there whether or not the round was kept.
    std::vector<std::string> lines = {std::to_string(round.words) + " 語　" +
                                      std::to_string(round.charactersPerMinute()) +
                                      " 文字/分　ミス " + std::to_string(round.misses) + " 回"};
    // With no standing, the round was not kept, and nothing is compared.
    if (!standing) {
        lines.emplace_back("この回は記録されていません");
        return lines;
    }
    // Only strictly more words than the earlier best counts as a new best; with a best of 30, a
    // round of 30 words shows 自己ベスト 30 語.
    if (!standing->earlierBest) {
        lines.emplace_back("はじめての記録です");
    } else if (round.words > *standing->earlierBest) {
        lines.emplace_back("自己ベスト更新！");
    } else {
        lines.push_back("自己ベスト " + std::to_string(*standing->earlierBest) + " 語");
    }
    // Given apart from the best: previous 20 and this round 23 gives 前回 20 語（+3）.
    if (standing->previousWords) {
        lines.push_back("前回 " + std::to_string(*standing->previousWords) + " 語（" +
                        signedDifference(round.words - *standing->previousWords) + "）");
    }
    return lines;
}

}  // namespace

std::vector<std::string> roundResultLines(const RoundSummary& round,
                                          const std::optional<RoundStanding>& standing) {
    std::vector<std::string> lines = standingLines(round, standing);
    // The breakdown line comes after the standing lines, and also follows the not-kept line.
    addBreakdown(round, lines);
    return lines;
}

}  // namespace vesprill
