// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_shell.h"

#include <exception>

namespace vesprill {

void startUp(ProgramShell& shell) {
    shell.initialiseApplication();
    shell.buildWindow();
    shell.openCuePlayers();
    shell.applyStoredPosition();
    shell.seedGenerator();
    shell.fillPhraseBank();
}

int runProgram(ProgramShell& shell) {
    try {
        startUp(shell);
        shell.runEventLoop();
        // These run only after the event loop returns normally; a failure in any earlier step
        // skips them and goes to the report instead.
        shell.releasePhraseBank();
        shell.destroyWindow();
        return 0;
    } catch (const std::exception& error) {
        shell.reportFatal(error.what());
    } catch (...) {
        // Anything thrown that is not a std::exception is reported with a fixed message.
        shell.reportFatal("原因不明のエラー");
    }
    // Reached only after a fatal report, so every failure exits with 1.
    return 1;
}

}  // namespace vesprill
