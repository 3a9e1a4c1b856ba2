// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace vesprill {

// The steps of the program's life, in the order runProgram calls them. Kept apart from the
// real implementation so that the order itself can be checked.
class ProgramShell {
  public:
    virtual ~ProgramShell() = default;

    virtual void initialiseApplication() = 0;
    virtual void buildWindow() = 0;
    // Opens the count-in voice, the chime and the music, in that order; throws when one cannot be
    // opened.
    virtual void openCuePlayers() = 0;
    // Once the window exists: its position, then the generator's seed, then the bank.
    virtual void applyStoredPosition() = 0;
    virtual void seedGenerator() = 0;
    virtual void fillPhraseBank() = 0;
    // Shows the window and dispatches events until it has closed.
    virtual void runEventLoop() = 0;
    virtual void releasePhraseBank() = 0;
    // Stops the timers and closes the cue players with the window's components.
    virtual void destroyWindow() = 0;

    virtual void reportFatal(const std::string& message) = 0;
};

// Runs the steps before the event loop, in their fixed order; a failure propagates.
void startUp(ProgramShell& shell);

// Runs the whole program; returns the process's exit status.
int runProgram(ProgramShell& shell);

}  // namespace vesprill
