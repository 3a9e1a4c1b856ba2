// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each phrase's time went and what each miss was, as the store keeps them, and the
// files of earlier versions brought to the layout that holds them.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "game/phrase_category.h"
#include "records/records_schema.h"
#include "records/round_store.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;

// A phrase composed through an input method: reading, kana, conversion and other time in ms, then
// the conversion steps.
PhraseTimeSplit composedSplit(std::int64_t reading, std::int64_t kana, std::int64_t conversion,
                              std::int64_t other, int steps) {
    return {reading, kana, conversion, other, steps, true};
}

// Three phrases answered, the first two composed, the third pasted; one left unanswered
// after two misses.
RoundSummary roundWithSplits(std::int64_t startedAtMs) {
    RoundSummary round;
    round.category = StandardWords;
    round.startedAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(startedAtMs));
    round.words = 3;
    round.characters = 8;
    round.misses = 2;
    round.phrases.push_back({"テレビ", 2000, 0});
    round.phrases.back().timeSplit = composedSplit(400, 900, 600, 100, 2);
    round.phrases.push_back({"自動車", 3000, 0});
    round.phrases.back().timeSplit = composedSplit(500, 1200, 1250, 50, 3);
    round.phrases.push_back({"机", 800, 0});
    // Pasted: not composed, with zero kana and conversion time.
    round.phrases.back().timeSplit = PhraseTimeSplit{700, 0, 0, 100, 0, false};
    round.phrases.push_back({"高速道路", std::nullopt, 2});
    // The phrase's 2 misses match the two entries here. The Mistyped text is 70 characters, more
    // than the store keeps.
    round.phrases.back().missed = {{MissKind::Unconverted, "こうそくどうろ"},
                                   {MissKind::Mistyped, std::string(70, 'x')}};
    return round;
}

TEST(RoundStoreTimeSplitTest, KeepsEachPhrasesPartsAndEachMiss) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    {
        RoundStore store(file);
        store.keep(roundWithSplits(1'000'000));
        // The same round again with every split marked as not composed, so it carries no
        // breakdown.
        RoundSummary plain = roundWithSplits(2'000'000);
        for (ShownPhrase& phrase : plain.phrases) {
            if (phrase.timeSplit) {
                phrase.timeSplit->composed = false;
            }
        }
        store.keep(plain);

        std::vector<KeptRound> rounds;
        store.forEachRound([&rounds](const KeptRound& round) { rounds.push_back(round); });
        ASSERT_EQ(rounds.size(), 2u);
        ASSERT_TRUE(rounds[0].breakdown);
        // Sums over the composed phrases only. Kana is 900 + 1200 = 2100, conversion 600 + 1250 =
        // 1850, steps 2 + 3 = 5, and 机 adds nothing.
        EXPECT_EQ(rounds[0].breakdown->kanaMilliseconds, 2100);
        EXPECT_EQ(rounds[0].breakdown->conversionMilliseconds, 1850);
        EXPECT_EQ(rounds[0].breakdown->conversionSteps, 5);
        EXPECT_FALSE(rounds[1].breakdown);
        // roundsOf gives each round the same breakdown, or none, as forEachRound.
        const auto ofSet = store.roundsOf(StandardWords);
        ASSERT_EQ(ofSet.size(), 2u);
        ASSERT_TRUE(ofSet[0].breakdown);
        EXPECT_EQ(ofSet[0].breakdown->kanaMilliseconds, 2100);
        EXPECT_FALSE(ofSet[1].breakdown);

        // Only the composed answers give kana and conversion, newest first.
        const auto answers = store.answersOf(StandardWords, 1);
        // With a minimum of one answer every answered phrase is listed, and テレビ is picked out of
        // them.
        const auto tv = std::find_if(answers.begin(), answers.end(),
                                     [](const PhraseAnswers& p) { return p.phrase == "テレビ"; });
        ASSERT_NE(tv, answers.end());
        // Both rounds answered テレビ in 2000 ms, but only the first was composed, so there is one
        // kana time and one conversion time.
        EXPECT_EQ(tv->lastAnswerMilliseconds, (std::vector<std::int64_t>{2000, 2000}));
        EXPECT_EQ(tv->lastKanaMilliseconds, std::vector<std::int64_t>{900});
        EXPECT_EQ(tv->lastConversionMilliseconds, std::vector<std::int64_t>{600});
    }
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    // Reads the first kept round's split columns straight from the table, position by position.
    SQLite::Statement phrases(database,
                              "SELECT position, reading_ms, kana_ms, conversion_ms, other_ms, "
                              "conversion_steps FROM round_phrases WHERE round_id = 1 "
                              "ORDER BY position");
    struct Row {
        std::optional<std::int64_t> reading, kana, conversion, other, steps;
    };
    // A NULL column becomes nullopt, so a stored 0 and no value stay apart.
    auto value = [&phrases](int column) {
        return phrases.isColumnNull(column)
                   ? std::nullopt
                   : std::optional<std::int64_t>(phrases.getColumn(column).getInt64());
    };
    std::vector<Row> rows;
    while (phrases.executeStep()) {
        rows.push_back({value(1), value(2), value(3), value(4), value(5)});
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].reading, 400);
    EXPECT_EQ(rows[0].kana, 900);
    EXPECT_EQ(rows[0].conversion, 600);
    EXPECT_EQ(rows[0].other, 100);
    EXPECT_EQ(rows[0].steps, 2);
    // Pasted: its reading and the rest, nothing of kana or conversion.
    EXPECT_EQ(rows[2].reading, 700);
    EXPECT_EQ(rows[2].kana, std::nullopt);
    EXPECT_EQ(rows[2].conversion, std::nullopt);
    EXPECT_EQ(rows[2].other, 100);
    EXPECT_EQ(rows[2].steps, std::nullopt);
    // The unanswered phrase keeps no split at all.
    EXPECT_EQ(rows[3].reading, std::nullopt);
    EXPECT_EQ(rows[3].other, std::nullopt);

    // Misses are stored by phrase position, with an ordinal for their order and the kind as
    // MissKind's integer value.
    SQLite::Statement misses(database,
                             "SELECT position, ordinal, kind, entered FROM round_misses "
                             "WHERE round_id = 1 ORDER BY position, ordinal");
    ASSERT_TRUE(misses.executeStep());
    EXPECT_EQ(misses.getColumn(0).getInt(), 3);
    EXPECT_EQ(misses.getColumn(1).getInt(), 0);
    EXPECT_EQ(misses.getColumn(2).getInt(), static_cast<int>(MissKind::Unconverted));
    EXPECT_EQ(misses.getColumn(3).getString(), "こうそくどうろ");
    ASSERT_TRUE(misses.executeStep());
    EXPECT_EQ(misses.getColumn(1).getInt(), 1);
    EXPECT_EQ(misses.getColumn(2).getInt(), static_cast<int>(MissKind::Mistyped));
    // The 70 x's are cut to kMissTextLimit characters.
    EXPECT_EQ(misses.getColumn(3).getString(), std::string(kMissTextLimit, 'x'));
    EXPECT_FALSE(misses.executeStep());
}

TEST(RoundStoreTimeSplitTest, MissTextIsCutOnWholeCharacters) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    RoundSummary round = roundWithSplits(1'000'000);
    std::string seventy;
    // Each あ is three bytes in UTF-8. So the kept text, the first kMissTextLimit of them, is 3 ×
    // kMissTextLimit bytes: the limit counts characters and splits none.
    for (int i = 0; i < 70; ++i) {
        seventy += "あ";
    }
    round.phrases.back().missed = {{MissKind::Mistyped, seventy}};
    RoundStore(file).keep(round);
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    const std::string kept = database.execAndGet("SELECT entered FROM round_misses").getString();
    EXPECT_EQ(kept, seventy.substr(0, std::size_t{3} * kMissTextLimit));
}

// A file the release before this one made (records_fixture: three rounds of 標準単語, two
// of 会話文), brought up on keeping a round: its rounds and answers as they were, with no
// breakdown, and the new round with its own.
TEST(RoundStoreTimeSplitTest, TakesAFileOfTheVersionBefore) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    fs::copy_file(fs::path(VESPRILL_RECORDS_TEST_DATA) / "version_2.sqlite", file);
    {
        SQLite::Database before(file, SQLite::OPEN_READONLY);
        // The copied file is at version 2 before the store touches it.
        ASSERT_EQ(before.execAndGet("PRAGMA user_version").getInt(), 2);
    }
    RoundStore store(file);
    // Read before it is brought up: the older layout answers as it did.
    const auto answersBefore = store.answersOf(StandardWords, 1);
    // Reading does not bring the file up. Answers come from the version-2 layout, without any kana
    // times.
    ASSERT_FALSE(answersBefore.empty());
    for (const PhraseAnswers& phrase : answersBefore) {
        EXPECT_TRUE(phrase.lastKanaMilliseconds.empty()) << phrase.phrase;
    }
    // By the fixture's 8 + (i * 7) % 9, its three 標準単語 rounds hold 8, 15 and 13 words, started in
    // that order. That gives a best of 15 and a previous of 13.
    const RoundStanding standing = store.keep(roundWithSplits(1'797'500'000'000));
    EXPECT_EQ(standing.earlierBest, 15);
    EXPECT_EQ(standing.previousWords, 13);

    std::vector<KeptRound> rounds;
    store.forEachRound([&rounds](const KeptRound& round) { rounds.push_back(round); });
    ASSERT_EQ(rounds.size(), 6u);
    // The five old rounds read back without a breakdown, and the new sixth has its own.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(rounds[i].breakdown) << i;
    }
    EXPECT_EQ(rounds[0].words, 8);
    EXPECT_EQ(rounds[0].charactersPerMinute, 23);
    ASSERT_TRUE(rounds[5].breakdown);
    EXPECT_EQ(rounds[5].breakdown->kanaMilliseconds, 2100);

    const auto answers = store.answersOf(StandardWords, 1);
    const auto tv = std::find_if(answers.begin(), answers.end(),
                                 [](const PhraseAnswers& p) { return p.phrase == "テレビ"; });
    ASSERT_NE(tv, answers.end());
    // The new round adds one answer of テレビ, and the only kana time comes from it.
    EXPECT_EQ(tv->answers, 4);
    EXPECT_EQ(tv->misses, 2);
    EXPECT_EQ(tv->lastAnswerMilliseconds.size(), 4u);
    EXPECT_EQ(tv->lastKanaMilliseconds, std::vector<std::int64_t>{900});

    SQLite::Database database(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), kRecordsSchemaVersion);
    // Bringing the file up leaves every split column of the old rows NULL.
    EXPECT_EQ(database
                  .execAndGet("SELECT count(*) FROM round_phrases WHERE round_id <= 5 AND "
                              "(reading_ms IS NOT NULL OR kana_ms IS NOT NULL OR "
                              "conversion_ms IS NOT NULL OR other_ms IS NOT NULL OR "
                              "conversion_steps IS NOT NULL)")
                  .getInt(),
              0);
    // The fixture keeps each round's words plus one unanswered phrase: (8 + 15 + 13 + 3) + (8 + 15
    // + 2) = 64 rows.
    EXPECT_EQ(
        database.execAndGet("SELECT count(*) FROM round_phrases WHERE round_id <= 5").getInt(), 64);
    // The only misses with kinds are the new round's two.
    EXPECT_EQ(database.execAndGet("SELECT count(*) FROM round_misses").getInt(), 2);
    // The database stays whole across the change of layout.
    EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
}

}  // namespace
}  // namespace vesprill
