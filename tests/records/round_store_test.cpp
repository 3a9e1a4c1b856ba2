// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/round_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "game/phrase_category.h"
#include "game/phrase_list_digest.h"
#include "records/records_schema.h"
#include "tests/settings/scratch_folder.h"

namespace vesprill {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// Turns milliseconds since the epoch into a system_clock time point, the form a round's start
// takes here.
std::chrono::system_clock::time_point at(std::int64_t ms) {
    return std::chrono::system_clock::time_point(milliseconds(ms));
}

// A round of the set with that many words, each phrase answered in a second, one left over.
RoundSummary roundOf(int category, int words, std::int64_t startedAtMs = 1'700'000'000'000,
                     std::string phraseList = "") {
    // Characters are three per word and misses are words % 3, all laid on the first phrase, and
    // answers take 1000 + i ms. With 5 words that gives 15 characters and 2 misses. With 0 words
    // the round holds only the unanswered 冷蔵庫.
    RoundSummary round;
    round.category = category;
    round.phraseList = std::move(phraseList);
    round.startedAt = at(startedAtMs);
    round.words = words;
    round.characters = words * 3;
    round.misses = words % 3;
    for (int i = 0; i < words; ++i) {
        round.phrases.push_back({"テレビ", 1000 + i, i == 0 ? round.misses : 0});
    }
    round.phrases.push_back({"冷蔵庫", std::nullopt, 0});
    return round;
}

// Gathers every round the store yields, in the order forEachRound gives them.
std::vector<KeptRound> roundsIn(RoundStore& store) {
    std::vector<KeptRound> rounds;
    store.forEachRound([&rounds](const KeptRound& round) { rounds.push_back(round); });
    return rounds;
}

TEST(RoundStoreTest, KeepsARoundWithItsPhrasesInOrderAndReadsRoundsBackOldestFirst) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    {
        // The Conversation round is kept first but started later, so reading back must order
        // rounds by start time, not by the order they were kept.
        RoundStore store(file);
        store.keep(roundOf(Conversation, 2, 2'000'000));
        // Started earlier, kept later: a second copy of the game, or a clock put back.
        store.keep(roundOf(StandardWords, 5, 1'000'000));
        const auto rounds = roundsIn(store);
        ASSERT_EQ(rounds.size(), 2u);
        EXPECT_EQ(rounds[0].startedAtMilliseconds, 1'000'000);
        EXPECT_EQ(rounds[0].category, StandardWords);
        EXPECT_EQ(rounds[0].phraseSetName, "標準単語");
        EXPECT_EQ(rounds[0].words, 5);
        // charactersPerMinute reads back equal to the 15 characters this round was given.
        EXPECT_EQ(rounds[0].charactersPerMinute, 15);
        EXPECT_EQ(rounds[0].misses, 2);
        EXPECT_EQ(rounds[1].phraseSetName, "会話文");
    }
    // What a later reader finds in the file itself, the store closed.
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    // Once the store is closed, a plain read-only connection finds the current schema version and
    // the WAL journal mode.
    EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), kRecordsSchemaVersion);
    EXPECT_EQ(database.execAndGet("PRAGMA journal_mode").getString(), "wal");
    // Reads the two-word Conversation round's phrases straight from the tables. Both misses sit on
    // position 0, and the left-over 冷蔵庫 has a NULL answer, printed as -.
    SQLite::Statement phrases(
        database,
        "SELECT position, phrase, answer_ms, round_phrases.misses FROM round_phrases "
        "JOIN rounds ON rounds.id = round_id WHERE phrase_set = "
        "'conversation' ORDER BY position");
    std::vector<std::string> rows;
    while (phrases.executeStep()) {
        rows.push_back(std::to_string(phrases.getColumn(0).getInt()) + " " +
                       phrases.getColumn(1).getString() + " " +
                       (phrases.isColumnNull(2) ? "-" : phrases.getColumn(2).getString()) + " " +
                       phrases.getColumn(3).getString());
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"0 テレビ 1000 2", "1 テレビ 1001 0", "2 冷蔵庫 - 0"}));
}

TEST(RoundStoreTest, StandsEachRoundAgainstTheEarlierRoundsOfItsSetAndList) {
    ScratchFolder folder;
    RoundStore store(folder / "records.sqlite");
    // Two different own lists, told apart only by the digest of their phrases.
    const std::string listA = phraseListDigest({"薔薇"});
    const std::string listB = phraseListDigest({"檸檬"});

    struct Step {
        RoundSummary round;
        std::optional<int> best;
        std::optional<int> previous;
    };
    // Each step is kept in turn and its standing checked. 14 words after 10 gets best 10 and
    // previous 10, and 12 after those gets 14 and 14. Another set, or OwnWords with another list,
    // sees none of these; listA's second round sees only its first, 7. The 8000 round follows the
    // 3000 round of 12 words, so its previous is 12. The 2500 round starts before the 8000 one yet
    // is kept after it, and expects 14 and 14.
    const Step steps[] = {
        {roundOf(StandardWords, 10, 1000), std::nullopt, std::nullopt},
        {roundOf(StandardWords, 14, 2000), 10, 10},
        {roundOf(StandardWords, 12, 3000), 14, 14},
        // Another set, and the player's own lists, stand apart.
        {roundOf(Conversation, 3, 4000), std::nullopt, std::nullopt},
        {roundOf(OwnWords, 7, 5000, listA), std::nullopt, std::nullopt},
        {roundOf(OwnWords, 4, 6000, listB), std::nullopt, std::nullopt},
        {roundOf(OwnWords, 9, 7000, listA), 7, 7},
        {roundOf(StandardWords, 14, 8000), 14, 12},
        // The last round is the one started last, not the one kept last.
        {roundOf(StandardWords, 1, 2500), 14, 14},
    };
    for (const Step& step : steps) {
        const RoundStanding standing = store.keep(step.round);
        EXPECT_EQ(standing.earlierBest, step.best)
            << step.round.startedAt.time_since_epoch().count();
        EXPECT_EQ(standing.previousWords, step.previous);
    }
}

// Making the store and reading from it creates neither the folder nor any parent under share.
// Keeping the first round makes the whole path.
TEST(RoundStoreTest, MakesItsFolderAtTheFirstRoundAndNothingBefore) {
    ScratchFolder folder;
    const fs::path file = folder / "share" / "vesprill" / "records.sqlite";
    RoundStore store(file);
    EXPECT_TRUE(roundsIn(store).empty());
    EXPECT_FALSE(fs::exists(folder / "share"));
    store.keep(roundOf(LoveLines, 1));
    EXPECT_EQ(roundsIn(store).size(), 1u);
}

// Two copies of the game finishing rounds at the same moments: every round of each is kept.
TEST(RoundStoreTest, TwoProcessesWritingAtOnceBothKeepEveryRound) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    constexpr int kRounds = 40;
    // Each process opens its own store on the same file and keeps 40 rounds, started from 1000 to
    // 1039 ms, the first of them with no words.
    auto keepRounds = [&file](int category) {
        RoundStore store(file);
        for (int i = 0; i < kRounds; ++i) {
            store.keep(roundOf(category, i, 1000 + i));
        }
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit, 1 on any exception and 0 on success. It so never returns into
    // gtest or runs exit handlers, and its status alone tells the parent how it went.
    if (child == 0) {
        try {
            keepRounds(Conversation);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    keepRounds(StandardWords);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have ended by itself with 0, meaning each of its keeps returned.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    RoundStore reader(file);
    const auto rounds = roundsIn(reader);
    // No round was lost to the other writer: 80 in all, 40 of them Conversation.
    EXPECT_EQ(rounds.size(), 2u * kRounds);
    EXPECT_EQ(std::count_if(rounds.begin(), rounds.end(),
                            [](const KeptRound& r) { return r.category == Conversation; }),
              kRounds);
}

// The first layout ever released, as a file made by that release holds it.
void makeFirstVersionFile(const fs::path& file) {
    // Version 1 had no split columns and no round_misses table. The file holds one LoveLines round
    // of 6 words whose phrase was answered in 1500 ms with one miss.
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(R"sql(
        CREATE TABLE rounds (
            id INTEGER PRIMARY KEY,
            started_at INTEGER NOT NULL,
            phrase_set TEXT NOT NULL,
            phrase_list TEXT NOT NULL DEFAULT '',
            words INTEGER NOT NULL,
            characters INTEGER NOT NULL,
            misses INTEGER NOT NULL
        );
        CREATE INDEX rounds_by_set_and_time ON rounds (phrase_set, phrase_list, started_at);
        CREATE INDEX rounds_by_set_and_words ON rounds (phrase_set, phrase_list, words);
        CREATE TABLE round_phrases (
            round_id INTEGER NOT NULL REFERENCES rounds (id),
            position INTEGER NOT NULL,
            phrase TEXT NOT NULL,
            answer_ms INTEGER,
            misses INTEGER NOT NULL,
            PRIMARY KEY (round_id, position)
        ) WITHOUT ROWID;
        INSERT INTO rounds VALUES (1, 1000, 'love_lines', '', 6, 30, 1);
        INSERT INTO round_phrases VALUES (1, 0, '愛してる', 1500, 1);
        PRAGMA user_version = 1;
    )sql");
}

TEST(RoundStoreTest, TakesFilesOfEveryEarlierVersionOnKeepingWhatTheyHold) {
    ScratchFolder folder;
    const fs::path first = folder / "first.sqlite";
    makeFirstVersionFile(first);
    const fs::path empty = folder / "empty.sqlite";
    // A zero-byte file is taken as a new one rather than as a damaged database.
    putFile(empty, "");
    for (const fs::path& file : {first, empty}) {
        RoundStore store(file);
        // The same four-word LoveLines round is kept into each file. Only the first has an earlier
        // round to stand against, so its best is the old 6.
        const RoundStanding standing = store.keep(roundOf(LoveLines, 4, 2000));
        const auto rounds = roundsIn(store);
        ASSERT_FALSE(rounds.empty()) << file;
        EXPECT_EQ(rounds.back().words, 4);
        if (file == first) {
            EXPECT_EQ(standing.earlierBest, 6);
            ASSERT_EQ(rounds.size(), 2u);
            EXPECT_EQ(rounds.front().words, 6);
            // Kept before the composition was followed: no breakdown.
            EXPECT_FALSE(rounds.front().breakdown);
            EXPECT_TRUE(rounds.back().breakdown == std::nullopt);
            // What the first version kept counts towards the phrases' answers too.
            const auto answers = store.answersOf(LoveLines, 1);
            ASSERT_EQ(answers.size(), 2u);
            EXPECT_EQ(answers[0].phrase, "テレビ");
            EXPECT_EQ(answers[0].answers, 4);
            EXPECT_EQ(answers[1].phrase, "愛してる");
            EXPECT_EQ(answers[1].lastAnswerMilliseconds, std::vector<std::int64_t>{1500});
            EXPECT_EQ(answers[1].misses, 1);
        }
        SQLite::Database database(file, SQLite::OPEN_READONLY);
        // Both files end at the current version, the empty one made from nothing.
        EXPECT_EQ(database.execAndGet("PRAGMA user_version").getInt(), kRecordsSchemaVersion);
    }
}

// A round of the set whose phrases took the times given, newest phrase last; a time of 0 is a
// phrase shown and left unanswered.
RoundSummary roundWith(int category, std::int64_t startedAtMs,
                       const std::vector<std::pair<std::string, int>>& phrases, int misses = 0) {
    // Starts from a round of zero words, so words, characters and round misses are 0. Words then
    // count only the answered phrases, and every phrase gets the same per-phrase misses.
    RoundSummary round = roundOf(category, 0, startedAtMs);
    round.phrases.clear();
    for (const auto& [text, ms] : phrases) {
        round.phrases.push_back(
            {text, ms > 0 ? std::optional<std::int64_t>(ms) : std::nullopt, misses});
        round.words += ms > 0 ? 1 : 0;
    }
    return round;
}

TEST(RoundStoreTest, AnswersWhatTheRecordsWindowAsks) {
    ScratchFolder folder;
    RoundStore store(folder / "records.sqlite");
    // A store whose file does not exist yet answers every query empty.
    EXPECT_TRUE(store.setsWithRounds().empty());
    EXPECT_EQ(store.lastPlayedSet(), std::nullopt);
    EXPECT_TRUE(store.answersOf(std::nullopt, 1).empty());

    // Kept in this order: LoveLines at 3000, StandardWords at 1000, OwnWords at 2000,
    // StandardWords at 500.
    store.keep(roundWith(LoveLines, 3000, {{"愛してる", 900}, {"金婚式", 2000}}));
    store.keep(roundWith(StandardWords, 1000, {{"電車", 1000}, {"机", 0}}, 1));
    // The player's own list shows 電車 too; and the last round played was started first.
    store.keep(roundWith(OwnWords, 2000, {{"電車", 3000}, {"電車", 5000}, {"薔薇", 0}}));
    store.keep(roundWith(StandardWords, 500, {{"電車", 7000}}));

    EXPECT_EQ(store.setsWithRounds(), (std::vector<int>{StandardWords, LoveLines, OwnWords}));
    // The last played set is the one whose round started latest, 3000, though it was kept first.
    EXPECT_EQ(store.lastPlayedSet(), LoveLines);
    // A set's rounds come earliest start first: 500, then the 1000 round, whose unanswered 机
    // leaves it 1 word.
    const auto standard = store.roundsOf(StandardWords);
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_EQ(standard[0].startedAtMilliseconds, 500);
    EXPECT_EQ(standard[1].words, 1);

    // Of one set: its own answers only, newest kept first, with the set's misses.
    auto answers = store.answersOf(StandardWords, 1);
    // The second argument is the fewest answers a listed phrase must have. 電車 has 2 in
    // StandardWords, so 1 lists it and 3 does not. Its times run newest kept first, so 7000 leads
    // though its round started first.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].phrase, "電車");
    EXPECT_EQ(answers[0].lastAnswerMilliseconds, (std::vector<std::int64_t>{7000, 1000}));
    EXPECT_EQ(answers[0].answers, 2);
    // This one miss is the 1000 round's 電車. The 7000 round had none, and 机's miss belongs to its
    // own unlisted phrase.
    EXPECT_EQ(answers[0].misses, 1);
    EXPECT_EQ(store.answersOf(StandardWords, 3).size(), 0u);
    // Of all sets: a phrase is one phrase wherever it was shown.
    answers = store.answersOf(std::nullopt, 3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].lastAnswerMilliseconds,
              (std::vector<std::int64_t>{7000, 5000, 3000, 1000}));
    EXPECT_EQ(answers[0].misses, 1);
    // 愛してる, 金婚式 and 電車 have at least one answer, while 机 and 薔薇 never were answered. Only 電車 has
    // three.
    EXPECT_EQ(store.phrasesWithAnswers(1), 3);
    EXPECT_EQ(store.phrasesWithAnswers(3), 1);
}

TEST(RoundStoreTest, APhrasesLastTenAnswersAreReadFromTheIndexNotFromEveryRound) {
    ScratchFolder folder;
    const fs::path file = folder / "records.sqlite";
    // The temporary store is closed at the end of the statement, leaving the file and its indexes
    // for the plan query.
    RoundStore(file).keep(roundOf(StandardWords, 1));
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    // Column 3 of EXPLAIN QUERY PLAN is the detail text. The last-ten lookup must be served by
    // round_phrases_answered in its own order, with no temporary B-tree to sort.
    SQLite::Statement plan(database,
                           "EXPLAIN QUERY PLAN SELECT answer_ms FROM round_phrases WHERE "
                           "phrase = 'x' AND answer_ms IS NOT NULL ORDER BY round_id DESC, "
                           "position DESC LIMIT 10");
    std::string steps;
    while (plan.executeStep()) {
        steps += plan.getColumn(3).getString() + "; ";
    }
    EXPECT_NE(steps.find("USING INDEX round_phrases_answered"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
}

// A records file the store cannot use, made by setUp in the folder; run as an ordinary user,
// with the limits it sets, so that root's rights do not hide a read-only file.
struct FaultCase {
    // setUp makes the fault in the given folder and file. A fileSizeLimit left at RLIM_INFINITY
    // means no limit is set.
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& file)> setUp;
    const char* reason;  // what the message must say
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Held by another connection for the length of the attempt.
    bool holdWriteLock = false;
};

// Names the case in gtest output.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// A file of the current version with a few hundred rounds in it, closed, so that all of it
// lies in the file itself.
void makeKeptFile(const fs::path& file) {
    // Words cycle from 0 to 19 over starts from 1000 to 1299 ms.
    RoundStore store(file);
    for (int i = 0; i < 300; ++i) {
        store.keep(roundOf(StandardWords, i % 20, 1000 + i));
    }
}

// For the unprivileged checks: the folder and the file are nobody's when the tests run as root,
// so that only the fault a case makes stands in the way. The permissions stay as made.
void giveToTheChecker(const fs::path& folder, const fs::path& file) {
    // For any user but root, the folder and file are already the runner's own, so nothing is
    // changed.
    if (::geteuid() != 0) {
        return;
    }
    ASSERT_EQ(::chown(folder.c_str(), kNobodyUser, kNobodyGroup), 0);
    if (fs::exists(file)) {
        ASSERT_EQ(::chown(file.c_str(), kNobodyUser, kNobodyGroup), 0);
    }
}

// Besides these, one case sets a 2048-byte limit on file writes and expects the system's text for
// EFBIG. Another has a second connection hold the write lock past the store's 200 ms timeout.
const FaultCase kFaultCases[] = {
    {"RandomBytes",
     [](const fs::path&, const fs::path& file) {
         // A fixed seed of 7 makes the same 8192 bytes on every run.
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& byte : bytes) {
             byte = static_cast<char>(random());
         }
         putFile(file, bytes);
     },
     "SQLite のデータベースではありません"},
    {"TruncatedDatabase",
     [](const fs::path&, const fs::path& file) {
         makeKeptFile(file);
         // Halving a closed database cuts its later pages off the end.
         fs::resize_file(file, fs::file_size(file) / 2);
     },
     "データベースが壊れています"},
    {"NewerVersion",
     [](const fs::path&, const fs::path& file) {
         makeKeptFile(file);
         SQLite::Database database(file, SQLite::OPEN_READWRITE);
         // 99 is above this program's version, which the expected message gives as 3.
         database.exec("PRAGMA user_version = 99");
     },
     "新しい版の VESPRILL の記録です（版 99、このプログラムは版 3 まで）"},
    {"ReadOnlyFile",
     [](const fs::path&, const fs::path& file) {
         makeKeptFile(file);
         // The file is readable only, so keeping must fail before anything is written.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
     },
     "書き込みが許されていません"},
    {"FolderNotWritable",
     [](const fs::path& folder, const fs::path& file) {
         makeKeptFile(file);
         // The file stays writable, but the folder takes no new entries.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     "フォルダに書き込めません（Permission denied）"},
    {"NewFileInAFolderNotWritable",
     [](const fs::path& folder, const fs::path&) {
         // No file exists and none can be made, so afterwards there must still be none.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     "開けません（Permission denied）"},
    {"WriteStoppedByFileSizeLimit",
     [](const fs::path&, const fs::path& file) { makeKeptFile(file); }, "File too large", 2048},
    {"LockHeldPastTheTimeout", [](const fs::path&, const fs::path& file) { makeKeptFile(file); },
     "ほかのプログラムが使い続けています", RLIM_INFINITY, true},
};

class RoundStoreFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(RoundStoreFaultTest, LeavesTheFileAsItWasAndSaysWhyNamingIt) {
    const FaultCase& c = GetParam();
    ScratchFolder scratch;
    const fs::path folder = scratch / "place";
    fs::create_directory(folder);
    const fs::path file = folder / "records.sqlite";
    c.setUp(folder, file);
    giveToTheChecker(folder, file);
    // Whether the file existed, and its bytes, are taken before the attempt; the end of the test
    // compares against them.
    const bool existed = fs::exists(file);
    const std::string before = existed ? fileText(file) : "";

    std::optional<SQLite::Database> holder;
    // BEGIN IMMEDIATE takes the write lock at once. It holds until holder is reset after the
    // attempt.
    if (c.holdWriteLock) {
        holder.emplace(file, SQLite::OPEN_READWRITE);
        holder->exec("BEGIN IMMEDIATE");
    }
    const std::string result = asUnprivilegedUser([&]() -> std::string {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        if (c.fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{c.fileSizeLimit, c.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
                std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
                return "could not set the file-size limit";
            }
        }
        RoundStore store(file, milliseconds(200));
        // Every attempt fails alike, and a later one finds the file as the first left it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Two attempts through one store. The 200 ms busy timeout it was given keeps the
            // locked case short.
            try {
                store.keep(roundOf(Conversation, 5));
                return "kept the round";
            } catch (const RecordsError& error) {
                const std::string message = error.what();
                // The message must begin with the file's path and the can't-record phrase, and
                // contain the case's reason somewhere.
                if (message.find(file.string() + " に記録できません: ") != 0 ||
                    message.find(c.reason) == std::string::npos) {
                    return "said: " + message;
                }
            }
        }
        // An empty result means both attempts threw the expected error.
        return "";
    });
    holder.reset();
    EXPECT_EQ(result, "");
    ASSERT_EQ(fs::exists(file), existed);
    if (existed) {
        EXPECT_TRUE(fileText(file) == before) << "the file was changed";
    }
    // Restores the folder's rights so the scratch folder can be removed.
    fs::permissions(folder, fs::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Faults, RoundStoreFaultTest, testing::ValuesIn(kFaultCases),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return info.param.name;
                         });

TEST(RoundStoreTest, ReadingRefusesWhatItCannotReadAndCreatesNothing) {
    ScratchFolder folder;
    const fs::path newer = folder / "newer.sqlite";
    makeKeptFile(newer);
    {
        SQLite::Database database(newer, SQLite::OPEN_READWRITE);
        // One past the version this program knows.
        database.exec("PRAGMA user_version = " + std::to_string(kRecordsSchemaVersion + 1));
    }
    const fs::path noise = folder / "noise.sqlite";
    putFile(noise, std::string(4096, 'x'));
    for (const auto& [file, reason] :
         {std::pair{newer, "新しい版"}, std::pair{noise, "SQLite のデータベースではありません"}}) {
        // Reading throws a RecordsError that starts with the path and the can't-read phrase, then
        // gives the reason.
        RoundStore store(file);
        try {
            roundsIn(store);
            ADD_FAILURE() << file << " was read";
        } catch (const RecordsError& error) {
            EXPECT_EQ(std::string(error.what()).find(file.string() + " を読めません: "), 0u);
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace vesprill
