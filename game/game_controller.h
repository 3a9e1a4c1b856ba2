// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/composition_tally.h"
#include "game/game_clock.h"
#include "game/game_cues.h"
#include "game/game_display.h"
#include "game/game_state.h"
#include "game/phrase_bank.h"
#include "game/phrase_reading.h"
#include "game/reading_source.h"
#include "game/round_summary.h"
#include "game/round_tally.h"
#include "game/sound_switches.h"

namespace vesprill {

// Runs one timed typing game at a time. Each operation answers one thing the player did or
// one timer tick, and issues its display and cue operations in a fixed order. A game that
// runs to time-out is a round: it is summed up, with the clock's times, for the sink.
class GameController {
  public:
    GameController(GameDisplay& display, GameCues& cues, const SoundSwitches& switches,
                   PhraseBank& bank, const GameClock& clock = systemClock());

    // Told of each round at its end; none by default.
    void setRoundSink(RoundSink* sink) { roundSink_ = sink; }
    // Asked for the readings of the player's own phrases that came without one, when they are
    // about to be shown; none by default.
    void setReadingSource(ReadingSource* source) { readingSource_ = source; }

    void startGame(int category);       // a phrase set chosen from the 開始 menu
    void countInTick();                 // each second of the count-in
    void clockTick();                   // each second of the game clock
    void submitAnswer(int virtualKey);  // a key released in the answer box
    void answerEdited();                // the answer box's text changed, by whatever means
    void endTyping();                   // タイピングの終了 chosen
    void voiceSwitched();               // 音声を鳴らす chosen, after its tick has flipped
    void musicSwitched();               // ＢＧＭを鳴らす chosen, after its tick has flipped
    void effectsLevelChosen();          // the voice and chime's level set in 音量

    // The own-words item, with the phrases just read from the player's file and their
    // readings, in the same order. They replace the own set the bank held; an empty list is
    // refused before anything changes.
    void startOwnGame(std::vector<std::string> phrases, std::vector<std::string> readings = {});
    // The weakest-words item, with the phrases the records rank slowest, alike.
    void startWeakestGame(std::vector<std::string> phrases, std::vector<std::string> readings = {});

    // Told of each step of the input method's composition in the answer box, and of every
    // change of its text, for each phrase's split of its time.
    CompositionTally& composition() { return composition_; }

    GameState state() const { return state_; }
    int currentCategory() const { return currentCategory_; }
    const std::string& phraseLine() const { return phraseLine_; }
    int timeLeft() const { return timeLeft_; }
    int score() const { return score_; }
    bool endTypingEnabled() const { return endTypingEnabled_; }

  private:
    static const GameClock& systemClock();
    void showNextPhrase();
    void setPhraseLine(const std::string& text, const PhraseReading& reading = {});
    void setCountValue(int value);
    void setTimeLeft(int value);
    void setScore(int value);
    void setEndTypingEnabled(bool enabled);
    void startCountInTimer();
    void stopCountInTimer();
    void startClock();
    void stopClock();
    void restartCue(CueName cue);
    // A wrong answer: its kind kept, and the hint shown until the text or the phrase changes.
    void missed(const std::string& answer);
    void hideMissHint();

    GameDisplay& display_;
    GameCues& cues_;
    const SoundSwitches& switches_;
    PhraseBank& bank_;
    const GameClock& clock_;
    RoundSink* roundSink_ = nullptr;
    ReadingSource* readingSource_ = nullptr;
    RoundTally tally_;
    CompositionTally composition_;

    GameState state_ = GameState::Idle;
    int currentCategory_ = 0;
    std::string phraseLine_;
    // The reading the phrase on the line came with, built in or the player's; none that an
    // analyser would have to be started for.
    std::string givenReading_;
    bool missHintShown_ = false;
    int countValue_ = 0;
    int timeLeft_;
    int score_ = 0;
    bool countRunning_ = false;
    bool clockRunning_ = false;
    bool endTypingEnabled_ = false;
};

}  // namespace vesprill
