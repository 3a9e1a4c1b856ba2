// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/round_result.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

// One row of the table below. Its name becomes the test's name, and a standing left empty stands
// for a round the store did not keep.
struct ResultCase {
    const char* name;
    int words;
    std::optional<RoundStanding> standing;
    std::vector<std::string> lines;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.name;
}

class RoundResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(RoundResultTest, Lines) {
    // Characters and misses are the same in every case, so the first line never changes and only
    // the words against the standing vary the rest. No phrases are given, so no breakdown line
    // follows.
    RoundSummary round;
    round.words = GetParam().words;
    round.characters = 38;
    round.misses = 2;
    EXPECT_EQ(roundResultLines(round, GetParam().standing), GetParam().lines);
}

// A standing reads {earlier best, previous words}. With 12 words, {10, 10} beats the best and
// shows +2, {12, 9} shows the best unchanged and +3, and {20, 12} shows ±0. A drop is written with
// the minus sign −, not a hyphen. Both fields empty means the set has no earlier round.
INSTANTIATE_TEST_SUITE_P(
    Standings, RoundResultTest,
    testing::Values(
        ResultCase{"FirstOfItsSet",
                   12,
                   RoundStanding{},
                   {"12 語　38 文字/分　ミス 2 回", "はじめての記録です"}},
        ResultCase{"NewBest",
                   12,
                   RoundStanding{10, 10},
                   {"12 語　38 文字/分　ミス 2 回", "自己ベスト更新！", "前回 10 語（+2）"}},
        // Equal to the best is not beating it.
        ResultCase{"EqualsTheBest",
                   12,
                   RoundStanding{12, 9},
                   {"12 語　38 文字/分　ミス 2 回", "自己ベスト 12 語", "前回 9 語（+3）"}},
        ResultCase{"Lower",
                   12,
                   RoundStanding{14, 14},
                   {"12 語　38 文字/分　ミス 2 回", "自己ベスト 14 語", "前回 14 語（−2）"}},
        ResultCase{"SameAsLastTime",
                   12,
                   RoundStanding{20, 12},
                   {"12 語　38 文字/分　ミス 2 回", "自己ベスト 20 語", "前回 12 語（±0）"}},
        ResultCase{"NotKept",
                   12,
                   std::nullopt,
                   {"12 語　38 文字/分　ミス 2 回", "この回は記録されていません"}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return info.param.name; });

// Composed through an input method: where its time went comes last, in whole seconds, half
// up; the phrases no input method composed add nothing to it.
TEST(RoundResultBreakdownTest, ComesLastWhenTheRoundWasComposed) {
    RoundSummary round;
    round.words = 2;
    round.characters = 9;
    round.phrases.push_back({"こんにちは", 45'000, 0});
    // Kana of 30 500 ms rounds half up to 31 s, and conversion of 11 499 ms rounds down to 11 s.
    round.phrases.back().timeSplit = PhraseTimeSplit{1000, 30'500, 11'499, 2001, 3, true};
    round.phrases.push_back({"寒いですね", 5000, 0});
    // This phrase is not composed, so its 1000 ms reading and 4000 ms other time reach neither
    // sum.
    round.phrases.back().timeSplit = PhraseTimeSplit{1000, 0, 0, 4000, 0, false};
    // Two words against a previous 10 gives −8, and the breakdown follows the standing lines.
    EXPECT_EQ(roundResultLines(round, RoundStanding{10, 10}),
              (std::vector<std::string>{"2 語　9 文字/分　ミス 0 回", "自己ベスト 10 語",
                                        "前回 10 語（−8）", "かな 31 秒　変換 11 秒"}));
    EXPECT_EQ(roundResultLines(round, std::nullopt).back(), "かな 31 秒　変換 11 秒");
    // With no composed phrase left, the breakdown line goes, and only the summary and the two
    // standing lines remain.
    round.phrases.front().timeSplit->composed = false;
    EXPECT_EQ(roundResultLines(round, RoundStanding{10, 10}).size(), 3u);
}

// Its wrong candidates end the line, only when there were any; the other kinds count not.
TEST(RoundResultBreakdownTest, EndsWithTheRoundsWrongCandidates) {
    RoundSummary round;
    round.words = 2;
    round.characters = 4;
    round.misses = 4;
    round.phrases.push_back({"汽車", 20'000, 3});
    round.phrases.back().timeSplit = PhraseTimeSplit{1000, 10'000, 7000, 2000, 4, true};
    round.phrases.back().missed = {{MissKind::WrongCandidate, "記者"},
                                   {MissKind::Unconverted, "きしゃ"},
                                   {MissKind::WrongCandidate, "帰社"}};
    round.phrases.push_back({"電車", 12'000, 1});
    // Kana is 10 000 + 6000 ms, or 16 s. Conversion is 7000 + 4800 = 11 800 ms, which rounds half
    // up to 12 s.
    round.phrases.back().timeSplit = PhraseTimeSplit{1000, 6000, 4800, 200, 2, true};
    round.phrases.back().missed = {{MissKind::Mistyped, "でんしゃ "}};
    // Only the two WrongCandidate misses count here. The Unconverted and Mistyped ones are left
    // out, though round.misses says 4.
    EXPECT_EQ(roundResultLines(round, RoundStanding{}).back(),
              "かな 16 秒　変換 12 秒　変換ミス 2 回");
    // The other phrase has only a Mistyped miss, so with these gone the count is zero and its part
    // is dropped rather than shown as 0.
    round.phrases.front().missed.clear();
    EXPECT_EQ(roundResultLines(round, RoundStanding{}).back(), "かな 16 秒　変換 12 秒");
}

}  // namespace
}  // namespace vesprill
