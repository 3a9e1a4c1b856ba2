// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/weakest_phrases.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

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
    return {std::move(phrase), std::move(newestFirst), answers, misses, {}};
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

// The readings the game was given; none for the rest.
std::string givenReading(const std::string& phrase) {
    static const std::map<std::string, std::string> kReadings = {
        {"志", "こころざし"}, {"高速道路", "こうそくどうろ"}, {"机", "つくえ"}};
    const auto found = kReadings.find(phrase);
    return found == kReadings.end() ? std::string() : found->second;
}

struct ByReadingCase {
    const char* name;
    std::vector<PhraseAnswers> phrases;
    // phrase, median seconds a kana (or a character, without a reading), misses
    std::vector<std::tuple<std::string, double, int>> ranked;
};

void PrintTo(const ByReadingCase& c, std::ostream* out) {
    *out << c.name;
}

PhraseAnswers answeredWithMisses(std::string phrase, std::vector<std::int64_t> newestFirst,
                                 std::vector<int> missesNewestFirst, int allMisses) {
    PhraseAnswers answers = answered(std::move(phrase), std::move(newestFirst), allMisses);
    answers.lastAnswerMisses = std::move(missesNewestFirst);
    return answers;
}

class WeakestPhrasesByReadingTest : public testing::TestWithParam<ByReadingCase> {};

TEST_P(WeakestPhrasesByReadingTest, Ranks) {
    const auto ranked = weakestPhrases(GetParam().phrases, givenReading);
    ASSERT_EQ(ranked.size(), GetParam().ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const auto& [phrase, seconds, misses] = GetParam().ranked[i];
        EXPECT_EQ(ranked[i].phrase, phrase) << i;
        EXPECT_DOUBLE_EQ(ranked[i].medianSecondsPerCharacter, seconds) << i;
        EXPECT_EQ(ranked[i].misses, misses) << i;
        EXPECT_EQ(ranked[i].byReading, !givenReading(phrase).empty()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeakestPhrasesByReadingTest,
    testing::Values(
        // 志 takes 3 s, 3 s a character but 0.6 s for each of こころざし; 高速道路 takes 6 s,
        // 1.5 s a character but 6/7 s for each of こうそくどうろ: the long word is the weaker.
        ByReadingCase{
            "OneKanjiWithALongReadingAgainstALongWordTypedFast",
            {answered("志", {3000, 3000, 3000}), answered("高速道路", {6000, 6000, 6000})},
            {{"高速道路", 6.0 / 7, 0}, {"志", 0.6, 0}}},
        // A phrase without a reading keeps its rank by its characters, beside the others: 机
        // takes 1 s for each of つくえ, テレビ 0.9 s a character, 薔薇 (no reading given) 0.5 s.
        ByReadingCase{"WithoutAReadingByCharacters",
                      {answered("テレビ", {2700, 2700, 2700}), answered("机", {3000, 3000, 3000}),
                       answered("薔薇", {1000, 1000, 1000})},
                      {{"机", 1.0, 0}, {"テレビ", 0.9, 0}, {"薔薇", 0.5, 0}}},
        // The misses of the same ten answers the time is taken over, not of all time.
        ByReadingCase{"MissesOfTheLastTenAnswers",
                      {answeredWithMisses("机",
                                          {3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000,
                                           3000, 3000, 3000},
                                          {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 5, 5}, 13)},
                      {{"机", 1.0, 3}}}),
    [](const testing::TestParamInfo<ByReadingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vesprill
