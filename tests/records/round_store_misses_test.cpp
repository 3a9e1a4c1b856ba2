// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The misses' kinds as the records give them back: each set's wrong candidates, and each
// round's count of them.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/phrase_category.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// Builds a round whose phrases are each answered in 2000 ms, one word per phrase. Each phrase's
// miss count, and the round's total, come from the length of its miss list. Characters stay zero.
RoundSummary roundOf(int category, std::int64_t startedAtMs,
                     const std::vector<std::pair<std::string, std::vector<PhraseMiss>>>& phrases) {
    RoundSummary round;
    round.category = category;
    round.startedAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(startedAtMs));
    for (const auto& [text, missed] : phrases) {
        round.phrases.push_back({text, 2000, static_cast<int>(missed.size())});
        round.misses += static_cast<int>(missed.size());
        round.phrases.back().missed = missed;
        ++round.words;
    }
    return round;
}

// Flattens each count to "phrase written times" and sorts, so the comparison does not hang on the
// order the store returns them in.
std::vector<std::string> counted(const std::vector<MisconversionCount>& counts) {
    std::vector<std::string> out;
    out.reserve(counts.size());
    for (const MisconversionCount& count : counts) {
        out.push_back(count.phrase + " " + count.written + " " + std::to_string(count.times));
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RoundStoreMissesTest, EachSetsWrongCandidatesCounted) {
    ScratchFolder folder;
    RoundStore store(folder / "records.sqlite");
    EXPECT_TRUE(store.misconversionsOf(OwnWords).empty()) << "no file yet";
    // The same wrong candidate counts each time it was entered, even twice within one phrase. The
    // Unconverted and Mistyped misses are not counted at all.
    store.keep(roundOf(OwnWords, 1000,
                       {{"汽車",
                         {{MissKind::WrongCandidate, "記者"},
                          {MissKind::WrongCandidate, "記者"},
                          {MissKind::Unconverted, "きしゃ"}}},
                        {"暑い", {{MissKind::WrongCandidate, "熱い"}}}}));
    store.keep(roundOf(OwnWords, 2000,
                       {{"汽車", {{MissKind::WrongCandidate, "記者"}, {MissKind::Mistyped, "汽"}}},
                        {"汽車", {{MissKind::WrongCandidate, "帰社"}}}}));
    // Another set's are its own.
    store.keep(roundOf(StandardWords, 3000, {{"汽車", {{MissKind::WrongCandidate, "記者"}}}}));
    // 汽車 → 記者 sums to 2 + 1 = 3 across the two OwnWords rounds. The StandardWords round's 記者 stays
    // with its own set.
    EXPECT_EQ(counted(store.misconversionsOf(OwnWords)),
              (std::vector<std::string>{"暑い 熱い 1", "汽車 帰社 1", "汽車 記者 3"}));
    EXPECT_EQ(counted(store.misconversionsOf(StandardWords)),
              (std::vector<std::string>{"汽車 記者 1"}));
    EXPECT_TRUE(store.misconversionsOf(Conversation).empty());

    // Each round's conversionMisses counts only its wrong candidates, read oldest first. 記者, 記者
    // and 熱い give 3, 記者 and 帰社 give 2, and the last round gives 1.
    std::vector<std::optional<int>> perRound;
    store.forEachRound(
        [&perRound](const KeptRound& round) { perRound.push_back(round.conversionMisses); });
    EXPECT_EQ(perRound, (std::vector<std::optional<int>>{3, 2, 1}));
}

// A file the release before made: its misses had no kinds, and none are invented for them.
TEST(RoundStoreMissesTest, AFileOfTheVersionBeforeHasNone) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    fs::copy_file(fs::path(VESPRILL_RECORDS_TEST_DATA) / "version_2.sqlite", file);
    RoundStore store(file);
    EXPECT_TRUE(store.misconversionsOf(StandardWords).empty());
    // A round with no misses is mapped to -1 so that it cannot pass for a counted round. Every
    // other old round must read back with no count at all.
    auto kindsOfEachRound = [&store] {
        std::vector<std::optional<int>> perRound;
        store.forEachRound([&perRound](const KeptRound& round) {
            perRound.push_back(round.misses == 0 ? std::optional<int>(-1) : round.conversionMisses);
        });
        return perRound;
    };
    const std::vector<std::optional<int>> before = kindsOfEachRound();
    ASSERT_EQ(before.size(), 5u);
    for (const std::optional<int>& round : before) {
        EXPECT_TRUE(!round || *round == -1);
    }
    // Brought up by a round kept: the old rounds stay without, the new one has its count.
    store.keep(roundOf(StandardWords, 1'797'500'000'000,
                       {{"電車", {{MissKind::WrongCandidate, "電社"}}}}));
    // The kept round, started after the old ones, brought the file up and reads back last. The
    // first five rounds must read exactly as before.
    const std::vector<std::optional<int>> after = kindsOfEachRound();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(std::vector<std::optional<int>>(after.begin(), after.begin() + 5), before);
    EXPECT_EQ(after.back(), 1);
    // None of the old misses had a kind, so the new round's one wrong candidate is the only one
    // counted.
    EXPECT_EQ(counted(store.misconversionsOf(StandardWords)),
              std::vector<std::string>{"電車 電社 1"});
}

}  // namespace
}  // namespace vesprill
