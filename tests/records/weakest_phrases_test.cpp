// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/weakest_phrases.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

struct RankingCase {
    const char* name;
    std::vector<PhraseAnswers> phrases;
    std::size_t count;
    // phrase and median seconds a character, slowest first
    std::vector<std::pair<std::string, double>> ranked;
};

void PrintTo(const RankingCase& c, std::ostream* out) {
    *out << c.name;
}

std::string repeated(const char* character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

PhraseAnswers answered(std::string phrase, std::vector<std::int64_t> newestFirst, int misses = 0) {
    const int answers = static_cast<int>(newestFirst.size());
    return {std::move(phrase), std::move(newestFirst), answers, misses};
}

class WeakestPhrasesTest : public testing::TestWithParam<RankingCase> {};

TEST_P(WeakestPhrasesTest, Ranks) {
    const auto ranked = weakestPhrases(GetParam().phrases, GetParam().count);
    std::vector<std::pair<std::string, double>> got;
    got.reserve(ranked.size());
    for (const WeakPhrase& phrase : ranked) {
        got.emplace_back(phrase.phrase, phrase.medianSecondsPerCharacter);
    }
    ASSERT_EQ(got.size(), GetParam().ranked.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, GetParam().ranked[i].first) << i;
        EXPECT_DOUBLE_EQ(got[i].second, GetParam().ranked[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeakestPhrasesTest,
    testing::Values(
        // 机 takes 3 s for one character; 高速道路 6 s for four, so 1.5 s a character.
        RankingCase{"PerCharacterNotPerPhrase",
                    {answered("高速道路", {6000, 6000, 6000}), answered("机", {3000, 3000, 3000})},
                    10,
                    {{"机", 3.0}, {"高速道路", 1.5}}},
        RankingCase{
            "MedianOfAnOddAndAnEvenCount",
            {answered("電車", {1000, 9000, 2000}), answered("地球", {1000, 2000, 4000, 8000})},
            10,
            {{"地球", 1.5}, {"電車", 1.0}}},
        // A phrase's answers older than its last ten no longer count.
        RankingCase{"OnlyTheLastTen",
                    {answered("学校", {1000,  1000,  1000,  1000,  1000,  1000,  1000,
                                       1000,  1000,  1000,  90000, 90000, 90000, 90000,
                                       90000, 90000, 90000, 90000, 90000, 90000, 90000})},
                    10,
                    {{"学校", 0.5}}},
        RankingCase{"TooFewAnswersAreNotListed",
                    {answered("テレビ", {9000, 9000}), answered("ゲーム", {300, 300, 300})},
                    10,
                    {{"ゲーム", 0.1}}},
        // Equal medians: the more misses first, then the phrases' order.
        RankingCase{"Ties",
                    {answered("ペアルック", {5000, 5000, 5000}, 1),
                     answered("バカップル", {5000, 5000, 5000}, 4),
                     answered("かわいいね", {5000, 5000, 5000}, 1)},
                    10,
                    {{"バカップル", 1.0}, {"かわいいね", 1.0}, {"ペアルック", 1.0}}},
        RankingCase{"AtMostCount",
                    {answered("あ", {5000, 5000, 5000}), answered("い", {4000, 4000, 4000}),
                     answered("う", {3000, 3000, 3000})},
                    2,
                    {{"あ", 5.0}, {"い", 4.0}}},
        // Phrases of the player's own lists, as long as a phrase may be, count alike.
        RankingCase{"OwnPhrasesOfAnyLength",
                    {answered(repeated("語", 64), {64000, 64000, 64000}),
                     answered("薔薇", {1000, 1000, 1000})},
                    10,
                    {{repeated("語", 64), 1.0}, {"薔薇", 0.5}}}),
    [](const testing::TestParamInfo<RankingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vesprill
