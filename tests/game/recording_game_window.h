// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "game/game_cues.h"
#include "game/game_display.h"
#include "game/sound_switches.h"
#include "tests/game/recording_cues.h"

namespace vesprill {

// Stands in for the window, the menu switches and the cue players at once, writing every
// operation to one log so that the order across all three can be checked.
class RecordingGameWindow : public GameDisplay, public GameCues, public SoundSwitches {
  public:
    std::vector<std::string> log;
    std::string answer;
    bool voice = true;
    bool music = true;

    std::vector<std::string> take() { return std::exchange(log, {}); }

    void setPhraseLine(const std::string& text) override { log.push_back("phrase " + text); }
    void setTimeLeft(const std::string& text) override { log.push_back("time " + text); }
    void setScore(const std::string& text) override { log.push_back("score " + text); }
    std::string answerText() const override { return answer; }
    void clearAnswer() override {
        answer.clear();
        log.push_back("clear answer");
    }
    void showBanner(int category) override { log.push_back("banner " + std::to_string(category)); }
    void setEndTypingEnabled(bool enabled) override {
        log.push_back(enabled ? "end typing on" : "end typing off");
    }
    void startCountInTimer() override { log.push_back("count-in start"); }
    void stopCountInTimer() override { log.push_back("count-in stop"); }
    void startClock() override { log.push_back("clock start"); }
    void stopClock() override { log.push_back("clock stop"); }

    void stop(CueName cue) override { log.push_back("stop " + cueLabel(cue)); }
    void rewind(CueName cue) override { log.push_back("rewind " + cueLabel(cue)); }
    void play(CueName cue) override { log.push_back("play " + cueLabel(cue)); }

    bool voiceOn() const override { return voice; }
    bool musicOn() const override { return music; }
};

}  // namespace vesprill
