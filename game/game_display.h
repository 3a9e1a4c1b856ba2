// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/phrase_reading.h"

namespace vesprill {

// What the game needs of the window. Counter texts are plain decimal ("3", "60", "0").
class GameDisplay {
  public:
    virtual ~GameDisplay() = default;

    virtual void setPhraseLine(const std::string& text) = 0;
    // Follows every change of the phrase line: the reading of what it now shows, none for
    // anything but a phrase. Whether it is shown is the display's own choice.
    virtual void showReading(const PhraseReading& /*reading*/) {}
    // After a wrong answer, where it differs from the phrase; empty once that no longer holds
    // (the box's text changed, the phrase changed, the game stopped). Shown in the reading's
    // place while it lasts.
    virtual void showMissHint(const std::string& /*hint*/) {}
    virtual void setTimeLeft(const std::string& text) = 0;
    virtual void setScore(const std::string& text) = 0;
    virtual std::string answerText() const = 0;
    virtual void clearAnswer() = 0;
    virtual void showBanner(int category) = 0;
    virtual void setEndTypingEnabled(bool enabled) = 0;

    // Starting a running timer changes nothing; starting a stopped one begins a full period.
    virtual void startCountInTimer() = 0;
    virtual void stopCountInTimer() = 0;
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
};

}  // namespace vesprill
