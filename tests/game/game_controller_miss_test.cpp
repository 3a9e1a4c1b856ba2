// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_controller.h"
#include "game/game_texts.h"
#include "tests/game/recording_game_window.h"

namespace vesprill {
namespace {

using Log = std::vector<std::string>;

// Also writes down each hint it is given, "" for the hint taken away.
class HintWindow : public RecordingGameWindow {
  public:
    Log hints;

    void showMissHint(const std::string& hint) override { hints.push_back(hint); }
    Log takeHints() { return std::exchange(hints, {}); }
};

class KeptRounds : public RoundSink {
  public:
    std::vector<RoundSummary> rounds;
    void roundFinished(const RoundSummary& round) override { rounds.push_back(round); }
};

// Seed 0: the standard words come as テレビ, テレビ, 机, 自動車, 自動車, 地球, 電車, 冷蔵庫.
class GameControllerMissTest : public ::testing::Test {
  protected:
    GameControllerMissTest() : controller(window, window, window, bank) {
        bank.seed(0);
        bank.fill();
        controller.setRoundSink(&sink);
    }

    void startStandardWords() {
        controller.startGame(StandardWords);
        for (int i = 0; i < kCountInSeconds; ++i) {
            controller.countInTick();
        }
    }
    void answer(const std::string& text) {
        window.answer = text;
        controller.submitAnswer(kEnterKey);
    }
    // What the window does for every change of the box's text, the controller's own clearing
    // among them.
    void edit(const std::string& text) {
        window.answer = text;
        controller.answerEdited();
    }
    void runOut() {
        for (int second = 0; second < kGameSeconds; ++second) {
            controller.clockTick();
        }
    }

    HintWindow window;
    PhraseBank bank;
    GameController controller;
    KeptRounds sink;
};

TEST_F(GameControllerMissTest, TheHintLastsFromTheMissUntilTheTextChanges) {
    startStandardWords();
    window.takeHints();
    answer("ﾃﾚﾋﾞ");
    EXPECT_EQ(window.takeHints(), Log{"「ﾃ」は全角の「テ」です"});
    // Enter again on the same text tells it again.
    answer("ﾃﾚﾋﾞ");
    EXPECT_EQ(window.takeHints(), Log{"「ﾃ」は全角の「テ」です"});
    edit("ﾃﾚﾋ");
    EXPECT_EQ(window.takeHints(), Log{""});
    // Taken away once only; an empty box is no attempt and brings none.
    edit("");
    answer("");
    EXPECT_EQ(window.takeHints(), Log{});
    answer("テレビ");
    EXPECT_EQ(window.takeHints(), Log{});
}

TEST_F(GameControllerMissTest, TheHintGoesWithThePhraseAndWithTheGame) {
    startStandardWords();
    answer("テレビ");
    answer("テレビ");
    ASSERT_EQ(controller.phraseLine(), "机");
    window.takeHints();
    answer("つくえ");
    // The right answer brings the next phrase, before the box is cleared.
    answer("机");
    EXPECT_EQ(window.takeHints(), (Log{"変換されていません", ""}));

    answer("自動者");
    controller.endTyping();
    EXPECT_EQ(window.takeHints(), (Log{"3 文字目がちがいます", ""}));

    startStandardWords();
    answer("x");
    runOut();
    EXPECT_EQ(window.takeHints(), (Log{"1 文字目がちがいます", ""}));
    EXPECT_EQ(controller.phraseLine(), kFinishedText);

    startStandardWords();
    answer("x");
    window.takeHints();
    // A new game, chosen mid-round.
    controller.startGame(Conversation);
    EXPECT_EQ(window.takeHints(), Log{""});
}

TEST_F(GameControllerMissTest, EachMissIsKeptWithItsKindAndText) {
    startStandardWords();
    answer("ﾃﾚﾋﾞ");
    answer("テレビ");
    answer("テレビ");
    answer("つくえ");
    answer("机 ");
    answer(std::string(70, 'x'));
    answer("");
    answer("机");
    runOut();
    ASSERT_EQ(sink.rounds.size(), 1u);
    const RoundSummary& round = sink.rounds.front();
    EXPECT_EQ(round.misses, 4);
    ASSERT_GE(round.phrases.size(), 3u);
    ASSERT_EQ(round.phrases[0].missed.size(), 1u);
    EXPECT_EQ(round.phrases[0].missed[0].kind, MissKind::WidthForms);
    EXPECT_EQ(round.phrases[0].missed[0].entered, "ﾃﾚﾋﾞ");
    EXPECT_TRUE(round.phrases[1].missed.empty());
    const std::vector<PhraseMiss>& missed = round.phrases[2].missed;
    ASSERT_EQ(missed.size(), 3u);
    EXPECT_EQ(round.phrases[2].misses, 3);
    EXPECT_EQ(missed[0].kind, MissKind::Unconverted);
    EXPECT_EQ(missed[0].entered, "つくえ");
    EXPECT_EQ(missed[1].kind, MissKind::Mistyped);
    EXPECT_EQ(missed[1].entered, "机 ");
    // Kept up to its limit.
    EXPECT_EQ(missed[2].entered, std::string(kMissTextLimit, 'x'));
}

// Through the composition, as the window hands it on: the kana typed, converted, committed.
TEST_F(GameControllerMissTest, TheRightKanaConvertedWronglyIsAWrongCandidate) {
    controller.startOwnGame({"汽車"}, {"きしゃ"});
    for (int i = 0; i < kCountInSeconds; ++i) {
        controller.countInTick();
    }
    window.takeHints();
    CompositionTally& composition = controller.composition();
    for (const char* kana : {"k", "き", "きs", "きしゃ"}) {
        composition.inputMethodStep({kana, false, ""});
    }
    composition.inputMethodStep({"記者", true, ""});
    composition.inputMethodStep({"", false, "記者"});
    composition.boxTextChanged("記者");
    edit("記者");
    answer("記者");
    EXPECT_EQ(window.takeHints(), Log{"「記者」ではなく「汽車」（読みは同じです）"});

    // Typed afresh and converted rightly.
    composition.boxTextChanged("");
    edit("");
    composition.inputMethodStep({"きしゃ", false, ""});
    composition.inputMethodStep({"汽車", true, ""});
    composition.inputMethodStep({"", false, "汽車"});
    composition.boxTextChanged("汽車");
    edit("汽車");
    answer("汽車");
    EXPECT_EQ(controller.score(), 1);
    // Pasted rather than composed: nothing says which kana it was entered as.
    composition.boxTextChanged("記者");
    edit("記者");
    answer("記者");
    runOut();
    ASSERT_EQ(sink.rounds.size(), 1u);
    const std::vector<ShownPhrase>& phrases = sink.rounds.front().phrases;
    ASSERT_EQ(phrases.size(), 2u);
    ASSERT_EQ(phrases[0].missed.size(), 1u);
    EXPECT_EQ(phrases[0].missed[0].kind, MissKind::WrongCandidate);
    EXPECT_EQ(phrases[0].missed[0].entered, "記者");
    ASSERT_EQ(phrases[1].missed.size(), 1u);
    EXPECT_EQ(phrases[1].missed[0].kind, MissKind::Mistyped);
}

}  // namespace
}  // namespace vesprill
