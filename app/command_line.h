// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace vesprill {

// What the program's arguments ask for. The game takes no arguments of its own but these
// three; Qt's own options (-platform, -display, -style, ...) are let through for QApplication.
struct CommandLineRequest {
    enum class Action { Play, ShowHelp, ShowVersion, ExportRecords, Refuse };
    Action action = Action::Play;
    std::string error;  // for Refuse: what is wrong, naming the argument
};

// Reads the arguments in order; the first that decides (help, version, or one refused) wins.
CommandLineRequest readCommandLine(int argc, const char* const* argv);

// Answers --help, --version and --export-records, and refuses what neither the game nor Qt
// takes, before Qt is set up: so they work with no display at all and touch neither the sound
// device nor set.ini.
// Returns the exit status then, or nothing when the game is to start.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);

}  // namespace vesprill
