// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "game/game_texts.h"
#include "tests/game/recording_game_window.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// A window, a bank seeded as given and a controller of its own, for one case of a table.
struct FreshGame {
    // The bank is seeded before it is filled, as in the fixtures, so each table case starts from
    // the same draws and an empty log, untouched by the case before it.
    explicit FreshGame(std::uint32_t seed = 0) : controller(window, window, window, bank) {
        bank.seed(seed);
        bank.fill();
    }

    RecordingGameWindow window;
    PhraseBank bank;
    // Declared after window and bank, so both are constructed before the controller's constructor
    // takes them.
    GameController controller;
};

// With seed 0 the first draws are 0, 0, 8, 2, 2, 6, 3, 1.
class GameControllerTest : public ::testing::Test {
  protected:
    GameControllerTest() : controller(window, window, window, bank) {
        bank.seed(0);
        bank.fill();
    }

    // kCountInSeconds ticks run the count from 3 down through 0 into play, as the three ticks in
    // PlaysAWholeGameToTheEnd show.
    void countIn() {
        for (int i = 0; i < kCountInSeconds; ++i) {
            controller.countInTick();
        }
    }

    // Only a release of kEnterKey submits, and the controller reads the text from the window's
    // box, so the box is set first.
    void answer(const std::string& text) {
        window.answer = text;
        controller.submitAnswer(kEnterKey);
    }

    RecordingGameWindow window;
    PhraseBank bank;
    // Members are built in declaration order, so the window and bank exist before the controller
    // is given them.
    GameController controller;
};

// The full log of startGame(Conversation) from any state: everything that could be running is
// stopped before the count-in starts. Entry 8 names the set, and other tests replace it, for
// example "banner 2" for LoveLines and "banner 3" for the own set.
const Log kStartConversation = {
    "stop music",
    "stop count-in voice",
    "end typing on",
    "count-in stop",
    "clock stop",
    "phrase 3",
    "time 60",
    "score 0",
    "banner 1",
    "count-in start",
    "clear answer",
    "rewind count-in voice",
    "play count-in voice",
};

// Construction alone makes no window call; the prompt, a full 60 seconds, a zero score and a
// disabled End typing are the controller's own state.
TEST_F(GameControllerTest, StartsInIdleWithThePrompt) {
    EXPECT_EQ(controller.state(), GameState::Idle);
    EXPECT_EQ(controller.phraseLine(), kPromptText);
    EXPECT_EQ(controller.timeLeft(), 60);
    EXPECT_EQ(controller.score(), 0);
    EXPECT_FALSE(controller.endTypingEnabled());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(GameControllerTest, PlaysAWholeGameToTheEnd) {
    controller.startGame(Conversation);
    EXPECT_EQ(window.take(), kStartConversation);
    EXPECT_EQ(controller.state(), GameState::CountIn);
    EXPECT_EQ(controller.currentCategory(), Conversation);

    controller.countInTick();
    controller.countInTick();
    EXPECT_EQ(window.take(), (Log{"phrase 2", "phrase 1"}));

    // "0" is set and replaced within the one tick, so it is never on screen.
    controller.countInTick();
    // The tick that reaches 0 also rewinds and plays the music, swaps the count-in for the clock
    // and puts up the first phrase.
    EXPECT_EQ(window.take(), (Log{"phrase 0", "rewind music", "play music", "count-in stop",
                                  "clock start", "phrase こんにちは", "clear answer"}));
    EXPECT_EQ(controller.state(), GameState::Playing);

    answer("こんにちは");
    // With seed 0 the second draw is 0 again, so the next phrase is こんにちは once more; the chime
    // comes after the box is cleared.
    EXPECT_EQ(window.take(),
              (Log{"score 1", "phrase こんにちは", "clear answer", "rewind chime", "play chime"}));

    answer("こんにちは ");  // a trailing blank
    // A miss makes no window call at all and leaves the typed text in the box.
    EXPECT_TRUE(window.take().empty());
    EXPECT_EQ(window.answer, "こんにちは ");

    answer("こんにちは");
    EXPECT_EQ(window.take(), (Log{"score 2", "phrase 勉強しなさい！", "clear answer",
                                  "rewind chime", "play chime"}));
    answer("勉強しなさい!");  // half-width exclamation mark
    EXPECT_TRUE(window.take().empty());

    // Each clock tick shows the new time alone; only the tick that reaches 0 ends the game.
    for (int second = 59; second >= 1; --second) {
        controller.clockTick();
        ASSERT_EQ(window.take(), Log{"time " + std::to_string(second)});
    }
    controller.clockTick();
    // The end message replaces the phrase, the clock stops and End typing is disabled, but the
    // music is not stopped.
    EXPECT_EQ(window.take(), (Log{"time 0", "phrase 終了です。", "clock stop", "end typing off"}));
    EXPECT_EQ(controller.state(), GameState::Stopped);
    EXPECT_EQ(controller.score(), 2);
    // The box keeps what it held; the music is left to play on.
    EXPECT_EQ(window.answer, "勉強しなさい!");

    // Once stopped, Enter, both kinds of tick and End typing are all ignored.
    answer("終了です。");
    controller.clockTick();
    controller.countInTick();
    controller.endTyping();
    EXPECT_TRUE(window.take().empty());
}

TEST_F(GameControllerTest, ChoosingASetMidGameStartsOver) {
    controller.startGame(StandardWords);
    countIn();
    answer("テレビ");
    controller.clockTick();
    window.take();

    controller.startGame(LoveLines);
    Log expected = kStartConversation;
    // Entry 8 is the banner, the only line of the start log that depends on the set.
    expected[8] = "banner 2";
    EXPECT_EQ(window.take(), expected);
    EXPECT_EQ(controller.state(), GameState::CountIn);
    EXPECT_EQ(controller.score(), 0);
    EXPECT_EQ(controller.timeLeft(), 60);
    EXPECT_EQ(controller.phraseLine(), "3");

    // The clock was stopped: its ticks no longer count down.
    controller.clockTick();
    EXPECT_TRUE(window.take().empty());
    // Draws go on from the bank rather than starting over: the two テレビ took draws 0 and 0, so the
    // LoveLines game shows the third draw, 8.
    countIn();
    EXPECT_EQ(controller.phraseLine(), bank.phraseAt(LoveLines, 8));
}

// A restart mid count-in repeats the whole start log and resets the count to 3, so the next tick
// shows 2 again.
TEST_F(GameControllerTest, RestartDuringTheCountInBeginsAgainFromThree) {
    controller.startGame(Conversation);
    controller.countInTick();
    window.take();
    controller.startGame(Conversation);
    EXPECT_EQ(window.take(), kStartConversation);
    controller.countInTick();
    EXPECT_EQ(controller.phraseLine(), "2");
}

// Each case leaves the controller in some state other than playing, and Enter there must neither
// log anything nor change the score.
TEST_F(GameControllerTest, EnterDoesNothingOutsideThePlayingClock) {
    struct Case {
        const char* when;
        std::function<void(GameController&)> reach;
    };
    const Case cases[] = {
        {"idle", [](GameController&) {}},
        {"count-in", [](GameController& c) { c.startGame(StandardWords); }},
        {"last count-in second",
         [](GameController& c) {
             c.startGame(StandardWords);
             c.countInTick();
             c.countInTick();
         }},
        {"after end typing",
         [](GameController& c) {
             c.startGame(StandardWords);
             for (int i = 0; i < 3; ++i)
                 c.countInTick();
             c.endTyping();
         }},
    };
    for (const Case& c : cases) {
        FreshGame game(0);
        RecordingGameWindow& w = game.window;
        GameController& controller = game.controller;
        c.reach(controller);
        const int score = controller.score();
        w.take();
        // The phrase line's own text (the prompt, or a count) and テレビ, which would score for seed
        // 0's StandardWords game were it playing.
        for (const std::string& text : {controller.phraseLine(), std::string("テレビ")}) {
            w.answer = text;
            controller.submitAnswer(kEnterKey);
        }
        EXPECT_TRUE(w.log.empty()) << c.when;
        EXPECT_EQ(controller.score(), score) << c.when;
    }
}

// Only the exact phrase scores, and only when Enter is the key released; a leading blank, a
// trailing newline, other kana or half-width katakana all miss.
TEST_F(GameControllerTest, OnlyAnExactAnswerReleasedWithEnterScores) {
    struct Case {
        int category;
        std::string phrase;  // what seed 0 puts up first
        std::string typed;
        int key;
        bool scores;
    };
    const Case cases[] = {
        {Conversation, "こんにちは", "こんにちは", kEnterKey, true},
        {Conversation, "こんにちは", "こんにちは", 65, false},  // 'A' released
        {Conversation, "こんにちは", "", kEnterKey, false},
        {Conversation, "こんにちは", " こんにちは", kEnterKey, false},
        {Conversation, "こんにちは", "こんにちわ", kEnterKey, false},
        {Conversation, "こんにちは", "コンニチハ", kEnterKey, false},
        {StandardWords, "テレビ", "ﾃﾚﾋﾞ", kEnterKey, false},  // half-width katakana
        {LoveLines, "愛してる", "愛してる\n", kEnterKey, false},
    };
    for (const Case& c : cases) {
        FreshGame game(0);
        RecordingGameWindow& w = game.window;
        GameController& controller = game.controller;
        controller.startGame(c.category);
        for (int i = 0; i < 3; ++i)
            controller.countInTick();
        ASSERT_EQ(controller.phraseLine(), c.phrase);
        w.answer = c.typed;
        controller.submitAnswer(c.key);
        EXPECT_EQ(controller.score(), c.scores ? 1 : 0) << c.typed << " key " << c.key;
        // A score clears the box, while a miss leaves what was typed.
        EXPECT_EQ(w.answer, c.scores ? "" : c.typed) << c.typed;
    }
}

TEST_F(GameControllerTest, MistypedPunctuationNeverMatches) {
    // Each phrase is put up by a seed whose first draw is its index, so the game shows it.
    struct Case {
        int index;
        std::string typed;
    };
    const Case cases[] = {
        {8, "お風呂にする?お食事にする?"},
        {8, "お風呂にする？お食事にする?"},
        {9, "賞味期限切れてるよ...。"},
        {2, "ご機嫌はいかが?"},
    };
    for (const Case& c : cases) {
        // Index 8 is drawn from LoveLines and the others from Conversation.
        const int category = c.index == 8 ? LoveLines : Conversation;
        const std::string& phrase = bank.phraseAt(category, c.index);
        ASSERT_NE(phrase, c.typed);
        std::uint32_t seed = 0;
        // Tries seeds 0, 1, 2, … until a fresh LcgRandom's first draw(10) equals the index; the
        // assertion on the phrase line below confirms the game put that phrase up.
        for (;; ++seed) {
            LcgRandom probe;
            probe.seed(seed);
            if (static_cast<int>(probe.draw(10)) == c.index)
                break;
        }
        FreshGame game(seed);
        RecordingGameWindow& w = game.window;
        GameController& controller = game.controller;
        controller.startGame(category);
        for (int i = 0; i < 3; ++i)
            controller.countInTick();
        ASSERT_EQ(controller.phraseLine(), phrase);
        w.answer = c.typed;
        // The mistyped punctuation scores nothing, and the exact phrase still scores afterwards,
        // so the miss did not move the game on.
        controller.submitAnswer(kEnterKey);
        EXPECT_EQ(controller.score(), 0) << c.typed;
        w.answer = phrase;
        controller.submitAnswer(kEnterKey);
        EXPECT_EQ(controller.score(), 1) << phrase;
    }
}

// Ending during the count-in stops the clock, the count, the music and the count-in voice, but
// leaves the count on screen; the game is then Stopped and later ticks and End typing are ignored.
TEST_F(GameControllerTest, EndTypingDuringTheCountInKeepsTheCountShown) {
    controller.startGame(StandardWords);
    controller.countInTick();
    window.take();
    controller.endTyping();
    EXPECT_EQ(window.take(), (Log{"clock stop", "count-in stop", "end typing off", "stop music",
                                  "stop count-in voice"}));
    EXPECT_EQ(controller.state(), GameState::Stopped);
    EXPECT_EQ(controller.phraseLine(), "2");
    controller.countInTick();
    controller.endTyping();  // disabled now: ignored
    EXPECT_TRUE(window.take().empty());
}

// Ending mid-play stops no chime and keeps the score; timeLeft stays 60 because no clock tick
// came.
TEST_F(GameControllerTest, EndTypingWhilePlayingLeavesTheChimeAlone) {
    controller.startGame(StandardWords);
    countIn();
    answer("テレビ");
    window.take();
    controller.endTyping();
    const Log log = window.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "stop chime"), 0);
    EXPECT_EQ(controller.score(), 1);
    EXPECT_EQ(controller.timeLeft(), 60);
}

TEST_F(GameControllerTest, EndTypingBeforeAnyGameIsIgnored) {
    controller.endTyping();
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(controller.state(), GameState::Idle);
}

// With the voice off, neither the count-in voice nor the chime is rewound or played, yet scoring
// is unchanged.
TEST_F(GameControllerTest, VoiceOffSilencesTheCountInAndTheChime) {
    window.voice = false;
    controller.startGame(StandardWords);
    countIn();
    answer("テレビ");
    const Log log = window.take();
    for (const char* silenced :
         {"rewind count-in voice", "play count-in voice", "rewind chime", "play chime"}) {
        EXPECT_EQ(std::count(log.begin(), log.end(), silenced), 0) << silenced;
    }
    EXPECT_EQ(controller.score(), 1);
}

// The music switch is read only when the count-in ends: turning it off mid count-in stops the
// music starting, and turning it on mid-game starts nothing until the next count-in ends.
TEST_F(GameControllerTest, MusicIsDecidedWhenTheCountInEnds) {
    controller.startGame(StandardWords);
    controller.countInTick();
    window.music = false;  // unticked during the count-in
    controller.countInTick();
    controller.countInTick();
    Log log = window.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "play music"), 0);

    window.music = true;  // ticked again mid-game: no music until the next count-in ends
    controller.musicSwitched();
    controller.clockTick();
    EXPECT_EQ(window.take(), Log{"time 59"});

    controller.startGame(StandardWords);
    countIn();
    log = window.take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "play music"), 1);
}

// With both switches still on, their handlers do nothing; turning the voice off stops both voice
// cues, and turning the music off stops the music.
TEST_F(GameControllerTest, SwitchesStopTheirCuesOnlyWhenTurnedOff) {
    controller.voiceSwitched();
    controller.musicSwitched();
    EXPECT_TRUE(window.take().empty());

    window.voice = false;
    controller.voiceSwitched();
    EXPECT_EQ(window.take(), (Log{"stop count-in voice", "stop chime"}));
    window.music = false;
    controller.musicSwitched();
    EXPECT_EQ(window.take(), Log{"stop music"});
}

// A new effects level is previewed by replaying the chime, in any state, and the round's state is
// untouched; with the voice off nothing plays.
TEST_F(GameControllerTest, ANewEffectsLevelIsHeardAsTheChimeUnlessTheVoiceIsOff) {
    controller.effectsLevelChosen();
    EXPECT_EQ(window.take(), (Log{"rewind chime", "play chime"}));
    controller.startGame(StandardWords);
    countIn();
    window.take();
    controller.effectsLevelChosen();  // mid-game: the round goes on untouched
    EXPECT_EQ(window.take(), (Log{"rewind chime", "play chime"}));
    EXPECT_EQ(controller.state(), GameState::Playing);

    window.voice = false;
    controller.effectsLevelChosen();
    EXPECT_TRUE(window.take().empty());
}

// An out-of-range category throws std::invalid_argument before any window call or state change, so
// the game stays Idle.
TEST_F(GameControllerTest, AnUnknownCategoryIsRefusedBeforeAnythingChanges) {
    EXPECT_THROW(controller.startGame(3), std::invalid_argument);
    EXPECT_THROW(controller.startGame(-1), std::invalid_argument);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(controller.state(), GameState::Idle);
}

TEST_F(GameControllerTest, PlaysAGameOnTheOwnSet) {
    // Seed 0 over three phrases draws 0, 0, 2, 0, ...
    controller.startOwnGame({"犬", "猫", "ハムスター"});
    Log expected = kStartConversation;
    expected[8] = "banner 3";
    EXPECT_EQ(window.take(), expected);
    EXPECT_EQ(controller.currentCategory(), OwnWords);

    countIn();
    EXPECT_EQ(controller.phraseLine(), "犬");
    answer("犬");
    answer("犬");
    EXPECT_EQ(controller.phraseLine(), "ハムスター");
    // The unfinished ハムスタ misses, so the score stays at 2 until the whole word is typed.
    answer("ハムスタ");
    EXPECT_EQ(controller.score(), 2);
    answer("ハムスター");
    EXPECT_EQ(controller.score(), 3);
    for (int second = 0; second < kGameSeconds; ++second) {
        controller.clockTick();
    }
    EXPECT_EQ(controller.phraseLine(), kFinishedText);
    EXPECT_EQ(controller.state(), GameState::Stopped);
}

// A wave dash in the phrase accepts the full-width tilde and the wave dash itself, but not the
// ASCII tilde; the phrase line keeps the wave dash as given.
TEST_F(GameControllerTest, APhraseWithAWaveDashIsAnsweredWithEitherInputMethodsTilde) {
    controller.startOwnGame({"10時\u301C12時"});
    countIn();
    answer("10時~12時");
    EXPECT_EQ(controller.score(), 0);
    answer("10時\uFF5E12時");  // Anthy's
    EXPECT_EQ(controller.score(), 1);
    answer("10時\u301C12時");  // Mozc's
    EXPECT_EQ(controller.score(), 2);
    EXPECT_EQ(controller.phraseLine(), "10時\u301C12時");
}

// The running Conversation game is played first, so the refusal can be seen to leave its state,
// score and the stored own set as they were.
TEST_F(GameControllerTest, AnEmptyOwnSetIsRefusedAndTheRunningGameGoesOn) {
    controller.startOwnGame({"犬"});
    controller.startGame(Conversation);
    countIn();
    answer("こんにちは");
    window.take();

    EXPECT_THROW(controller.startOwnGame({}), std::invalid_argument);
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(controller.state(), GameState::Playing);
    EXPECT_EQ(controller.currentCategory(), Conversation);
    EXPECT_EQ(controller.score(), 1);
    // The own set loaded before is still there for the next own game.
    EXPECT_EQ(bank.ownPhrases(), std::vector<std::string>{"犬"});
}

// A second startOwnGame discards the first set, so the only phrase shown is the new one.
TEST_F(GameControllerTest, ANewOwnSetReplacesTheOldOne) {
    controller.startOwnGame({"犬"});
    countIn();
    EXPECT_EQ(controller.phraseLine(), "犬");
    controller.startOwnGame({"猫"});
    countIn();
    EXPECT_EQ(controller.phraseLine(), "猫");
}

// The window as the readings see it: what each reading handed over says when asked at once,
// in order, beside the operations' log.
class ReadingWindow : public RecordingGameWindow {
  public:
    std::vector<std::string> readings;

    void showReading(const PhraseReading& reading) override { readings.push_back(reading.text()); }
    std::vector<std::string> takeReadings() { return std::exchange(readings, {}); }
};

// Records each phrase it is asked about, in order, and answers よみ for all but 檸檬, for which it has
// none; よみ thus marks a reading that came from the source.
class ListeningSource : public ReadingSource {
  public:
    std::vector<std::string> asked;

    std::string readingOf(const std::string& phrase) override {
        asked.push_back(phrase);
        return phrase == "檸檬" ? "" : "よみ";
    }
};

// Seed 0: the standard words come as テレビ, テレビ, 机, 自動車, 自動車, 地球, 電車, 冷蔵庫.
class GameControllerReadingsTest : public ::testing::Test {
  protected:
    // The source is set once here; the controller asks it only for own phrases that have no
    // reading of their own.
    GameControllerReadingsTest() : controller(window, window, window, bank) {
        bank.seed(0);
        bank.fill();
        controller.setReadingSource(&source);
    }

    void countIn() {
        for (int i = 0; i < kCountInSeconds; ++i) {
            controller.countInTick();
        }
    }
    void answer(const std::string& text) {
        window.answer = text;
        controller.submitAnswer(kEnterKey);
    }

    ReadingWindow window;
    PhraseBank bank;
    GameController controller;
    ListeningSource source;
};

// Every change of the phrase line hands over a reading, empty for the prompt-free counts, for
// kana-only phrases and for the end message.
TEST_F(GameControllerReadingsTest, EachPhraseLineChangeCarriesTheReadingOfWhatItShows) {
    EXPECT_EQ(window.takeReadings(), Log{});  // Idle: the prompt was never handed over
    controller.startGame(StandardWords);
    EXPECT_EQ(window.takeReadings(), Log{""});  // "3"
    controller.countInTick();
    controller.countInTick();
    EXPECT_EQ(window.takeReadings(), (Log{"", ""}));  // "2", "1"
    controller.countInTick();
    // "0", at once replaced by テレビ, of kana alone.
    EXPECT_EQ(window.takeReadings(), (Log{"", ""}));
    answer("テレビ");
    answer("テレビ");
    EXPECT_EQ(controller.phraseLine(), "机");
    // The second テレビ hands over "", and 机 hands over つくえ from the built-in readings, not from the
    // source, which would have said よみ.
    EXPECT_EQ(window.takeReadings(), (Log{"", "つくえ"}));
    answer("机 ");  // a miss changes nothing
    EXPECT_EQ(window.takeReadings(), Log{});
    answer("机");
    EXPECT_EQ(window.takeReadings(), Log{"じどうしゃ"});

    // The clock's ticks leave the phrase line alone; time-out puts the end message there.
    for (int second = 59; second >= 1; --second) {
        controller.clockTick();
    }
    EXPECT_EQ(window.takeReadings(), Log{});
    controller.clockTick();
    EXPECT_EQ(controller.phraseLine(), kFinishedText);
    // Time-out's end message is handed over with an empty reading.
    EXPECT_EQ(window.takeReadings(), Log{""});
}

// End typing changes neither the phrase line nor its reading, so it hands over nothing.
TEST_F(GameControllerReadingsTest, EndTypingLeavesThePhraseAndItsReading) {
    controller.startGame(StandardWords);
    countIn();
    answer("テレビ");
    answer("テレビ");
    window.takeReadings();
    controller.endTyping();
    EXPECT_EQ(controller.phraseLine(), "机");
    EXPECT_EQ(window.takeReadings(), Log{});

    // During the count-in the count stays, and with it no reading.
    controller.startGame(StandardWords);
    controller.endTyping();
    // The one empty reading is the "3" that startGame showed; End typing adds none.
    EXPECT_EQ(window.takeReadings(), Log{""});
}

// 薔薇 takes the file's ばら, and さくら, being kana alone, gets "" without asking the source; 檸檬 and 憂鬱,
// with no reading from the file, ask the source, which gives "" and よみ.
TEST_F(GameControllerReadingsTest, OwnPhrasesTakeTheFilesReadingAndAskTheSourceOnlyWithoutOne) {
    const std::map<std::string, std::string> expected = {
        {"薔薇", "ばら"}, {"さくら", ""}, {"檸檬", ""}, {"憂鬱", "よみ"}};
    controller.startOwnGame({"薔薇", "さくら", "檸檬", "憂鬱"}, {"ばら", "", "", ""});
    controller.countInTick();
    controller.countInTick();
    window.takeReadings();
    // The readings of the first counts are thrown away, so after this tick the last reading handed
    // over belongs to the first phrase.
    controller.countInTick();
    // The phrases shown, and those of them without a reading of their own that need one.
    Log shown;
    Log needingOne;
    // Forty-one right answers; each brings the next phrase, whose reading is the last one handed
    // over since the previous check.
    for (int answered = 0; answered <= 40; ++answered) {
        const std::string& phrase = controller.phraseLine();
        shown.push_back(phrase);
        if (phrase == "檸檬" || phrase == "憂鬱") {
            needingOne.push_back(phrase);
        }
        EXPECT_EQ(window.takeReadings().back(), expected.at(phrase)) << phrase;
        answer(phrase);
    }
    // All four phrases were shown at least once, so each way a reading is found was exercised.
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), expected.size());
    // The source is asked once for every showing of 檸檬 or 憂鬱, in the order shown, and never for 薔薇
    // or さくら.
    EXPECT_EQ(source.asked, needingOne);

    // The built-in sets never ask it, whatever they show.
    source.asked.clear();
    controller.startGame(Conversation);
    countIn();
    answer(controller.phraseLine());
    EXPECT_EQ(source.asked, Log{});
}

// Four counts and 檸檬 each hand over "", the last because the source had none for it, asked once.
TEST_F(GameControllerReadingsTest, ASourceThatFindsNoneGivesNone) {
    controller.startOwnGame({"檸檬"});
    countIn();
    EXPECT_EQ(window.takeReadings(), (Log{"", "", "", "", ""}));
    EXPECT_EQ(source.asked, Log{"檸檬"});
}

}  // namespace
}  // namespace vesprill
