// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>

#include "app/command_line.h"
#include "app/vesprill_shell.h"

int main(int argc, char** argv) {
    // Help, version, export and refused arguments are answered before any Qt object exists; an
    // empty result means the game starts.
    if (const auto status = vesprill::answerCommandLine(argc, argv, std::cout, std::cerr)) {
        return *status;
    }
    vesprill::VesprillShell shell(argc, argv);
    return vesprill::runProgram(shell);
}
