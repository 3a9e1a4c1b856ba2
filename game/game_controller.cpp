// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_controller.h"

#include <stdexcept>
#include <utility>

#include "game/answer_match.h"
#include "game/game_texts.h"
#include "game/miss_classifier.h"
#include "game/miss_hint.h"
#include "game/phrase_list_digest.h"

namespace vesprill {

// The composition tally shares the controller's clock, so its parts and the round's answer times
// come from the same source.
GameController::GameController(GameDisplay& display, GameCues& cues, const SoundSwitches& switches,
                               PhraseBank& bank, const GameClock& clock)
    : display_(display),
      cues_(cues),
      switches_(switches),
      bank_(bank),
      clock_(clock),
      composition_(clock),
      phraseLine_(kPromptText),
      timeLeft_(kGameSeconds) {}

// One static clock, built on first use, serves every controller given no clock of its own.
const GameClock& GameController::systemClock() {
    static const SystemGameClock kClock;
    return kClock;
}

// A list category is refused while the bank holds no phrases for it. The check comes before any
// step, so a refused start leaves a running game exactly as it was.
void GameController::startGame(int category) {
    const bool list = category == OwnWords || category == WeakestWords;
    if (category < 0 || category >= kAllCategoryCount ||
        (list && bank_.listPhrases(category).empty())) {
        throw std::invalid_argument("unknown phrase category " + std::to_string(category));
    }
    cues_.stop(CueName::Music);
    cues_.stop(CueName::CountInVoice);
    setEndTypingEnabled(true);
    stopCountInTimer();
    // Stopping the clock also stops the composition tally, so a game restarted mid-play charges no
    // time to the phrase it left.
    stopClock();
    // The count is shown on the phrase line, where it stays until the first phrase replaces it.
    setCountValue(kCountInSeconds);
    setTimeLeft(kGameSeconds);
    setScore(0);
    display_.showBanner(category);
    currentCategory_ = category;
    // Stopped just above, so the first tick comes a full second from now.
    startCountInTimer();
    display_.clearAnswer();
    state_ = GameState::CountIn;
    // A game cut short never reaches its summary: the next start begins a fresh one.
    tally_.begin(category, category == OwnWords ? phraseListDigest(bank_.ownPhrases()) : "",
                 clock_.now());
    if (switches_.voiceOn()) {
        restartCue(CueName::CountInVoice);
    }
    if (roundSink_ != nullptr) {
        roundSink_->roundStarting();
    }
}

void GameController::startOwnGame(std::vector<std::string> phrases,
                                  std::vector<std::string> readings) {
    if (phrases.empty()) {
        throw std::invalid_argument("an own phrase set needs at least one phrase");
    }
    bank_.setOwnPhrases(std::move(phrases), std::move(readings));
    startGame(OwnWords);
}

void GameController::startWeakestGame(std::vector<std::string> phrases,
                                      std::vector<std::string> readings) {
    if (phrases.empty()) {
        throw std::invalid_argument("a weakest phrase set needs at least one phrase");
    }
    bank_.setWeakestPhrases(std::move(phrases), std::move(readings));
    startGame(WeakestWords);
}

// Ticks that arrive while the count-in is stopped, after endTyping or a restart, change nothing.
// With a count of 3, the third tick reaches zero and starts play.
void GameController::countInTick() {
    if (!countRunning_) {
        return;
    }
    setCountValue(countValue_ - 1);
    if (countValue_ != 0) {
        return;
    }
    if (switches_.musicOn()) {
        restartCue(CueName::Music);
    }
    stopCountInTimer();
    startClock();
    state_ = GameState::Playing;
    showNextPhrase();
    display_.clearAnswer();
}

// Only a game that runs out of time hands its tally to the sink; endTyping never calls finish, so
// a game cut short is dropped.
void GameController::clockTick() {
    if (!clockRunning_) {
        return;
    }
    setTimeLeft(timeLeft_ - 1);
    if (timeLeft_ != 0) {
        return;
    }
    // The music is left to play on to its end.
    setPhraseLine(kFinishedText);
    stopClock();
    setEndTypingEnabled(false);
    state_ = GameState::Stopped;
    if (roundSink_ != nullptr) {
        roundSink_->roundFinished(tally_.finish());
    }
}

// Enter is ignored during the count-in and after the clock stops, so an answer can only be judged
// while a phrase is live.
void GameController::submitAnswer(int virtualKey) {
    if (virtualKey != kEnterKey || !clockRunning_) {
        return;
    }
    const std::string answer = display_.answerText();
    if (!answerMatches(answer, phraseLine_)) {
        // An empty box is a stray Enter, not an attempt.
        if (!answer.empty()) {
            missed(answer);
        }
        return;
    }
    // One instant goes to both tallies, so the composition's parts add up to the time the round
    // records for this phrase.
    const std::chrono::milliseconds at = clock_.elapsed();
    tally_.answered(at, composition_.answered(at));
    setScore(score_ + 1);
    showNextPhrase();
    display_.clearAnswer();
    if (switches_.voiceOn()) {
        restartCue(CueName::Chime);
    }
}

void GameController::answerEdited() {
    hideMissHint();
}

// The classifier is given both the reading the phrase came with and the kana composed for the
// answer, which is empty for text that was never composed.
void GameController::missed(const std::string& answer) {
    // The composition's kana are for the text the box holds, which is the answer.
    const MissKind kind =
        classifyMiss(answer, phraseLine_, givenReading_, composition_.enteredKana());
    tally_.missed(PhraseMiss{kind, answer});
    display_.showMissHint(missHint(kind, answer, phraseLine_));
    missHintShown_ = true;
}

// The display is called only when a hint is up; an empty hint clears it.
void GameController::hideMissHint() {
    if (missHintShown_) {
        missHintShown_ = false;
        display_.showMissHint({});
    }
}

// Enabled only from startGame until the game stops, so a second call does nothing.
void GameController::endTyping() {
    if (!endTypingEnabled_) {
        return;
    }
    hideMissHint();
    stopClock();
    stopCountInTimer();
    setEndTypingEnabled(false);
    state_ = GameState::Stopped;
    cues_.stop(CueName::Music);
    cues_.stop(CueName::CountInVoice);
}

void GameController::voiceSwitched() {
    if (!switches_.voiceOn()) {
        cues_.stop(CueName::CountInVoice);
        cues_.stop(CueName::Chime);
    }
}

void GameController::effectsLevelChosen() {
    // The chime, as a correct answer would sound it, so that the player hears the new level;
    // the switch silences it here as everywhere.
    if (switches_.voiceOn()) {
        restartCue(CueName::Chime);
    }
}

void GameController::musicSwitched() {
    if (!switches_.musicOn()) {
        cues_.stop(CueName::Music);
    }
}

void GameController::showNextPhrase() {
    // Only the player's own sets get the reading source, so built-in phrases never trigger a
    // lookup.
    const DrawnPhrase phrase = bank_.draw(currentCategory_);
    // Only the player's own phrases, in their own set or among the weakest, may lack a reading
    // that could be looked up.
    const bool mayLackReading = currentCategory_ == OwnWords || currentCategory_ == WeakestWords;
    setPhraseLine(phrase.text, PhraseReading(phrase.text, phrase.reading,
                                             mayLackReading ? readingSource_ : nullptr));
    // This must follow setPhraseLine, which clears givenReading_.
    givenReading_ = phrase.reading;
    const std::chrono::milliseconds at = clock_.elapsed();
    tally_.phraseShown(phraseLine_, at);
    composition_.phraseShown(at);
}

void GameController::setPhraseLine(const std::string& text, const PhraseReading& reading) {
    phraseLine_ = text;
    // Cleared here so that count-in numbers and the finished text carry no reading into a miss.
    givenReading_.clear();
    display_.setPhraseLine(phraseLine_);
    hideMissHint();
    display_.showReading(reading);
}

void GameController::setCountValue(int value) {
    countValue_ = value;
    setPhraseLine(std::to_string(value));
}

void GameController::setTimeLeft(int value) {
    timeLeft_ = value;
    display_.setTimeLeft(std::to_string(value));
}

void GameController::setScore(int value) {
    score_ = value;
    display_.setScore(std::to_string(value));
}

void GameController::setEndTypingEnabled(bool enabled) {
    endTypingEnabled_ = enabled;
    display_.setEndTypingEnabled(enabled);
}

void GameController::startCountInTimer() {
    countRunning_ = true;
    display_.startCountInTimer();
}

void GameController::stopCountInTimer() {
    countRunning_ = false;
    display_.stopCountInTimer();
}

void GameController::startClock() {
    clockRunning_ = true;
    display_.startClock();
}

void GameController::stopClock() {
    clockRunning_ = false;
    composition_.stop();
    display_.stopClock();
}

// Rewinding first makes a cue that is still sounding start over from its beginning.
void GameController::restartCue(CueName cue) {
    cues_.rewind(cue);
    cues_.play(cue);
}

}  // namespace vesprill
