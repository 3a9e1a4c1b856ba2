// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/round_tally.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "game/game_controller.h"
#include "game/game_texts.h"
#include "game/phrase_list_digest.h"
#include "game/round_breakdown.h"
#include "tests/game/recording_game_window.h"

namespace vesprill {

// GoogleTest calls this to print a ShownPhrase in failure messages; a phrase never answered prints
// "-" in place of its time.
void PrintTo(const ShownPhrase& phrase, std::ostream* out) {
    *out << phrase.text << " "
         << (phrase.answerMilliseconds ? std::to_string(*phrase.answerMilliseconds) : "-")
         << " ms, " << phrase.misses << " misses";
}

// Only text, answer time and misses are compared, so the phrases in the case table can leave out
// timeSplit, which this check ignores.
bool operator==(const ShownPhrase& a, const ShownPhrase& b) {
    return a.text == b.text && a.answerMilliseconds == b.answerMilliseconds && a.misses == b.misses;
}

namespace {

using std::chrono::milliseconds;

// A clock that moves only when the test says.
class ManualClock : public GameClock {
  public:
    milliseconds elapsed() const override { return elapsed_; }
    std::chrono::system_clock::time_point now() const override {
        // A fixed base plus elapsed, so two readings differ by exactly what advance added, and
        // startedAt can be compared for equality with a value read earlier in the test.
        return std::chrono::system_clock::time_point(milliseconds(1'700'000'000'000)) + elapsed_;
    }
    // Only this moves the clock; Round::tick does not, so answer times come from advance and not
    // from game seconds.
    void advance(int ms) { elapsed_ += milliseconds(ms); }

  private:
    milliseconds elapsed_{5000};
};

// Keeps every summary handed over, so a test can check that exactly one arrived, or none.
class RecordingSink : public RoundSink {
  public:
    void roundFinished(const RoundSummary& round) override { rounds.push_back(round); }
    std::vector<RoundSummary> rounds;
};

// The real controller over a recording window, seeded at 0: the standard words come as
// テレビ, テレビ, 机, 自動車, ... and conversation as こんにちは, こんにちは, 勉強しなさい！, ...
struct Round {
    // The window is passed as display, cues and switches alike. Seeding before fill fixes the
    // phrase order the comment above relies on.
    Round() : controller(window, window, window, bank, clock) {
        bank.seed(0);
        bank.fill();
        controller.setRoundSink(&sink);
    }

    // Read from the same clock just before the start command, so the test can require startedAt to
    // equal it.
    void start(int category) {
        lastStart = clock.now();
        controller.startGame(category);
    }
    void startOwn(std::vector<std::string> phrases) {
        lastStart = clock.now();
        controller.startOwnGame(std::move(phrases));
    }
    // One second of clock per count-in tick, kCountInSeconds times, so the clock is running when
    // this returns.
    void countIn() {
        for (int i = 0; i < kCountInSeconds; ++i) {
            clock.advance(1000);
            controller.countInTick();
        }
    }
    // The clock moves first, so afterMs is how long the answer took since the previous event; the
    // box text is then set and Enter is sent.
    void enter(const std::string& text, int afterMs = 0) {
        clock.advance(afterMs);
        window.answer = text;
        controller.submitAnswer(kEnterKey);
    }
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            controller.clockTick();
        }
    }
    // What is on the phrase line, typed exactly.
    void answerShown(int afterMs) { enter(controller.phraseLine(), afterMs); }

    RecordingGameWindow window;
    PhraseBank bank;
    ManualClock clock;
    RecordingSink sink;
    // Declared after the window, bank, clock and sink it is given references to, so those are
    // constructed before it.
    GameController controller;
    std::chrono::system_clock::time_point lastStart;
};

struct Expected {
    int category;
    int words;
    int characters;
    int misses;
    std::vector<ShownPhrase> phrases;
};

struct RoundCase {
    const char* name;
    std::function<void(Round&)> play;
    std::optional<Expected> summary;  // none: the game was not a round
};

// Runs the full game seconds; called after countIn, this brings the game to its time-out.
void playToTimeOut(Round& round) {
    round.tick(kGameSeconds);
}

const RoundCase kRoundCases[] = {
    {"no phrase answered",
     [](Round& r) {
         r.start(StandardWords);
         r.countIn();
         // Only the phrase on screen at time-out is listed, with no time.
         playToTimeOut(r);
     },
     Expected{StandardWords, 0, 0, 0, {{"テレビ", std::nullopt, 0}}}},
    {"every phrase answered but the last shown",
     [](Round& r) {
         r.start(StandardWords);
         r.countIn();
         r.answerShown(1200);  // テレビ
         r.answerShown(800);   // テレビ again
         r.answerShown(2500);  // 机
         // 3 + 3 + 1 = 7 characters kept; 自動車, shown at time-out, is listed without a time.
         playToTimeOut(r);
     },
     Expected{
         StandardWords,
         3,
         7,
         0,
         {{"テレビ", 1200, 0}, {"テレビ", 800, 0}, {"机", 2500, 0}, {"自動車", std::nullopt, 0}}}},
    {"misses count against the phrase shown, and its time runs on",
     [](Round& r) {
         r.start(Conversation);
         r.countIn();
         // A wrong answer counts as a miss on the shown phrase.
         r.enter("こんにちわ", 1000);
         // The trailing space makes this a miss too, so answers are not trimmed.
         r.enter("こんにちは ", 500);
         // Time runs on through misses: 1000 + 500 + 700 = 2200 ms with 2 misses; the "?" after it
         // is the third miss, charged to the next phrase.
         r.enter("こんにちは", 700);
         r.enter("?", 300);
         playToTimeOut(r);
     },
     Expected{Conversation, 1, 5, 3, {{"こんにちは", 2200, 2}, {"こんにちは", std::nullopt, 1}}}},
    {"an empty Enter, or one before the clock runs or after time-out, is no miss",
     [](Round& r) {
         r.start(Conversation);
         // Sent during the count-in, before the clock runs.
         r.enter("3");
         r.countIn();
         r.enter("", 400);
         // Answered 1000 ms after being shown (400 + 600); the empty Enter neither reset the time
         // nor counted.
         r.answerShown(600);
         playToTimeOut(r);
         // After time-out: neither a miss nor a change to the summary.
         r.enter("こんにちは");
     },
     Expected{Conversation, 1, 5, 0, {{"こんにちは", 1000, 0}, {"こんにちは", std::nullopt, 0}}}},
    {"a game ended with タイピングの終了 is not a round",
     [](Round& r) {
         r.start(StandardWords);
         r.countIn();
         r.answerShown(900);
         r.tick(30);
         // The sink gets nothing here or on the ticks after.
         r.controller.endTyping();
         r.tick(30);
     },
     std::nullopt},
    {"a game cut short by another start leaves only the new round",
     [](Round& r) {
         r.start(Conversation);
         r.countIn();
         r.answerShown(900);
         r.enter("x");
         r.tick(20);
         // The conversation round's answer and miss leave no summary; the new round's first phrase
         // is expected to be 机.
         r.start(StandardWords);
         r.countIn();
         playToTimeOut(r);
     },
     Expected{StandardWords, 0, 0, 0, {{"机", std::nullopt, 0}}}},
    {"the player's own set",
     [](Round& r) {
         r.startOwn({"薔薇", "檸檬"});
         r.countIn();
         // In own-word rounds the summary also carries a digest of the list, checked below.
         r.answerShown(3000);
         r.enter("ばら", 100);
         playToTimeOut(r);
     },
     Expected{OwnWords, 1, 2, 1, {{"薔薇", 3000, 0}, {"薔薇", std::nullopt, 1}}}},
};

class RoundSummaryTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundSummaryTest, FromTheControllersEvents) {
    Round round;
    GetParam().play(round);
    if (!GetParam().summary) {
        EXPECT_TRUE(round.sink.rounds.empty());
        return;
    }
    ASSERT_EQ(round.sink.rounds.size(), 1u);
    const RoundSummary& kept = round.sink.rounds.front();
    const Expected& expected = *GetParam().summary;
    EXPECT_EQ(kept.category, expected.category);
    EXPECT_EQ(kept.words, expected.words);
    // The score shown is the words kept.
    EXPECT_EQ(round.controller.score(), expected.words);
    EXPECT_EQ(kept.characters, expected.characters);
    EXPECT_EQ(kept.charactersPerMinute(), expected.characters);
    EXPECT_EQ(kept.misses, expected.misses);
    EXPECT_EQ(kept.phrases, expected.phrases);
    // Only own-word rounds carry a digest; the other categories keep an empty string.
    EXPECT_EQ(kept.phraseList,
              kept.category == OwnWords ? phraseListDigest({"薔薇", "檸檬"}) : std::string());
    // When the round's own start command came.
    EXPECT_EQ(kept.startedAt, round.lastStart);
}

// Test names may hold only letters, digits and underscores, so every other byte, each byte of
// Japanese text included, becomes '_': "no phrase answered" gives no_phrase_answered.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundSummaryTest, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(RoundSummaryTest, TheRoundIsSummedUpAfterTheWindowShowsItsEnd) {
    Round round;
    round.start(StandardWords);
    round.countIn();
    round.tick(kGameSeconds - 1);
    // Clears the log so that only the last tick's operations are checked.
    round.window.take();
    // Writes into the window's own log, so the summary's place among the window operations shows.
    struct LogOnFinish : RoundSink {
        explicit LogOnFinish(RecordingGameWindow& w) : window(w) {}
        void roundFinished(const RoundSummary&) override { window.log.push_back("round kept"); }
        RecordingGameWindow& window;
    } sink(round.window);
    round.controller.setRoundSink(&sink);
    // The final game second: the window shows 0 and the end text, stops the clock and turns end
    // typing off, and only then is the round handed over.
    round.tick(1);
    EXPECT_EQ(round.window.take(),
              (std::vector<std::string>{"time 0", "phrase 終了です。", "clock stop",
                                        "end typing off", "round kept"}));
}

// The composition the window tells the controller of, on the controller's own clock: each
// answered phrase carries its split, adding up to its answer time; the count-in's typing
// and the phrase left at the end carry none.
TEST(RoundSummaryTest, EachAnsweredPhraseCarriesWhereItsTimeWent) {
    Round round;
    CompositionTally& composition = round.controller.composition();
    round.start(StandardWords);
    round.clock.advance(300);
    // Typing during the count-in, which must not appear in any phrase's split.
    composition.inputMethodStep({"て", false, ""});
    round.clock.advance(300);
    composition.inputMethodStep({"", false, "て"});
    composition.boxTextChanged("て");
    round.countIn();
    composition.boxTextChanged("");  // the count-in's end clears the box
    // Feeds the three input-method steps after readMs, kanaMs and convertMs, and the wants below
    // expect those three as reading, kana and conversion time.
    auto compose = [&](int readMs, int kanaMs, int convertMs, const std::string& kana,
                       const std::string& phrase) {
        round.clock.advance(readMs);
        composition.inputMethodStep({kana, false, ""});
        round.clock.advance(kanaMs);
        composition.inputMethodStep({phrase, true, ""});
        round.clock.advance(convertMs);
        composition.inputMethodStep({"", false, phrase});
        composition.boxTextChanged(phrase);
        composition.inputMethodStep({});
    };
    compose(400, 900, 500, "てれび", "テレビ");
    // The 5 ms between the box filling and Enter becomes the first phrase's other time: 400 + 900
    // + 500 + 5 = 1805 ms in all.
    round.answerShown(5);  // テレビ
    composition.boxTextChanged("");
    // Pasted: nothing was composed.
    round.clock.advance(700);
    composition.boxTextChanged("テレビ");
    round.answerShown(100);  // テレビ again
    composition.boxTextChanged("");
    compose(300, 600, 700, "つくえ", "机");
    round.answerShown(2);  // 机
    playToTimeOut(round);

    ASSERT_EQ(round.sink.rounds.size(), 1u);
    const auto& phrases = round.sink.rounds[0].phrases;
    ASSERT_EQ(phrases.size(), 4u);
    struct Want {
        std::int64_t reading, kana, conversion, other;
        int steps;
        bool composed;
    };
    const Want wants[] = {
        {400, 900, 500, 5, 1, true}, {700, 0, 0, 100, 0, false}, {300, 600, 700, 2, 1, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(phrases[i].timeSplit);
        const PhraseTimeSplit& split = *phrases[i].timeSplit;
        EXPECT_EQ(split.readingMilliseconds, wants[i].reading);
        EXPECT_EQ(split.kanaMilliseconds, wants[i].kana);
        EXPECT_EQ(split.conversionMilliseconds, wants[i].conversion);
        EXPECT_EQ(split.otherMilliseconds, wants[i].other);
        EXPECT_EQ(split.conversionSteps, wants[i].steps);
        EXPECT_EQ(split.composed, wants[i].composed);
        EXPECT_EQ(split.readingMilliseconds + split.kanaMilliseconds +
                      split.conversionMilliseconds + split.otherMilliseconds,
                  phrases[i].answerMilliseconds);
    }
    // The phrase left at time-out has no split.
    EXPECT_FALSE(phrases[3].timeSplit);
    const auto breakdown = roundBreakdown(round.sink.rounds[0]);
    ASSERT_TRUE(breakdown);
    // Sums over the answered phrases: kana 900 + 0 + 600 = 1500, conversion 500 + 0 + 700 = 1200,
    // steps 1 + 0 + 1 = 2.
    EXPECT_EQ(breakdown->kanaMilliseconds, 1500);
    EXPECT_EQ(breakdown->conversionMilliseconds, 1200);
    EXPECT_EQ(breakdown->conversionSteps, 2);
}

TEST(PhraseListDigestTest, NamesTheSamePhrasesAlikeInAnyOrderAndOthersApart) {
    const std::string digest = phraseListDigest({"薔薇", "檸檬", "憂鬱"});
    // Sixteen characters however many phrases are given.
    EXPECT_EQ(digest.size(), 16u);
    EXPECT_EQ(phraseListDigest({"憂鬱", "薔薇", "檸檬"}), digest);
    EXPECT_NE(phraseListDigest({"薔薇", "檸檬"}), digest);
    // A repeated phrase changes the digest, so repeats are not merged.
    EXPECT_NE(phraseListDigest({"薔薇", "檸檬", "憂鬱", "憂鬱"}), digest);
    // Phrases are kept apart, not run together.
    EXPECT_NE(phraseListDigest({"ab", "c"}), phraseListDigest({"a", "bc"}));
}

}  // namespace
}  // namespace vesprill
