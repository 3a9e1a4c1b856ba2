// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/game_display.h"
#include "game/sound_switches.h"

namespace vesprill {

// The window as far as the game's sounds need it: an answer box and the two ticks. The test
// drives the timers itself, so their operations do nothing.
class QuietWindow : public GameDisplay, public SoundSwitches {
  public:
    std::string answer;
    bool voice = true;
    bool music = true;

    void setPhraseLine(const std::string&) override {}
    void setTimeLeft(const std::string&) override {}
    void setScore(const std::string&) override {}
    std::string answerText() const override { return answer; }
    void clearAnswer() override { answer.clear(); }
    void showBanner(int) override {}
    void setEndTypingEnabled(bool) override {}
    void startCountInTimer() override {}
    void stopCountInTimer() override {}
    void startClock() override {}
    void stopClock() override {}

    bool voiceOn() const override { return voice; }
    bool musicOn() const override { return music; }
};

}  // namespace vesprill
