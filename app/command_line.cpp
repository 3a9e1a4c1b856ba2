// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <ostream>
#include <string_view>

#include "app/export_records.h"
#include "app/records_on_demand.h"
#include "settings/records_location.h"

namespace vesprill {

namespace {

// Returned for any refused argument, matching the exit status the usage text promises for a wrong
// argument.
constexpr int kUsageError = 2;

// The options QApplication takes out of the arguments itself, as of Qt 6: its own, the
// widgets' and the xcb platform's. Qt takes each with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                    "platformtheme",   "plugin",
                                                    "qwindowgeometry", "geometry",
                                                    "qwindowtitle",    "title",
                                                    "qwindowicon",     "icon",
                                                    "session",         "style",
                                                    "stylesheet",      "qmljsdebugger",
                                                    "display",         "name",
                                                    "visual"};
// Flags that stand alone: they are skipped without taking the next argument as a value.
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb",
                                         "dograb"};
// Options that carry their value after '=' in the same argument, as in -style=fusion, so the next
// argument is left alone.
constexpr std::string_view kQtOptionsWithJoinedValue[] = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Exact match against a fixed list; the array size is deduced, so each list is passed as it
// stands.
template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name) {
    for (const std::string_view candidate : names) {
        if (candidate == name) {
            return true;
        }
    }
    return false;
}

bool joinedValue(std::string_view name) {
    for (const std::string_view prefix : kQtOptionsWithJoinedValue) {
        // The name must be longer than the prefix: a bare "style=" passes no list at all and is
        // refused as unknown.
        if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix) {
            return true;
        }
    }
    return false;
}

// A Refuse request carrying the message that answerCommandLine prints after "vesprill: ".
CommandLineRequest refuse(std::string error) {
    return {CommandLineRequest::Action::Refuse, std::move(error)};
}

constexpr const char* kUsage =
    "Usage: vesprill [OPTION]...\n"
    "VESPRILL, a typing game for practising Japanese text entry against the clock. Choose a\n"
    "phrase set from the 開始 menu, then for 60 seconds type each phrase shown through your\n"
    "Japanese input method and press Enter.\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "      --export-records\n"
    "                    write every round kept to standard output as CSV and exit\n"
    "Qt's own options (-platform, -display, -style, ...) are taken as well.\n"
    "\n"
    "Files and environment:\n"
    "  321go.wav, \"next word.wav\", リズム.mid\n"
    "      the sounds, read from the folder the game is started in (the vesprill launcher\n"
    "      of an installed game starts it in the folder of its own sounds)\n"
    "  set.ini\n"
    "      the window's position: beside the program when you may write its folder, else\n"
    "      $XDG_CONFIG_HOME/vesprill/set.ini (~/.config/vesprill/set.ini)\n"
    "  records.sqlite\n"
    "      every round played to its end: beside set.ini when it is beside the program,\n"
    "      else $XDG_DATA_HOME/vesprill/records.sqlite (~/.local/share/vesprill/)\n"
    "  phrases.txt\n"
    "      a phrase set of your own, one phrase a line, beside set.ini; when it is there\n"
    "      at start-up, the 開始 menu offers it as 自分の単語\n"
    "  SDL_AUDIODRIVER\n"
    "      the audio driver SDL plays through (pulseaudio, pipewire, alsa; dummy is silent)\n"
    "\n"
    "Exit status: 0 once the window is closed, 1 when the game cannot start, 2 for a wrong\n"
    "argument.\n";

}  // namespace

CommandLineRequest readCommandLine(int argc, const char* const* argv) {
    // The first argument that decides ends the scan: "vesprill --version --help" shows the
    // version, and "vesprill -x --help" is refused for -x before --help is reached.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            return {CommandLineRequest::Action::ShowHelp, {}};
        }
        if (argument == "--version") {
            return {CommandLineRequest::Action::ShowVersion, {}};
        }
        if (argument == "--export-records") {
            return {CommandLineRequest::Action::ExportRecords, {}};
        }
        // A lone "-", an empty argument and anything not starting with a dash are refused here.
        if (argument.size() < 2 || argument[0] != '-') {
            return refuse("unexpected argument '" + std::string(argument) + "'");
        }
        // One dash or two is stripped, so -platform and --platform both give "platform"; "--"
        // alone gives an empty name, which no list holds, so it is refused.
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        if (listed(kQtFlags, name) || joinedValue(name)) {
            continue;
        }
        // The following argument is skipped unchecked as the value, so in "-style --help" the
        // --help is taken as the style and never shows help.
        if (listed(kQtOptionsWithValue, name)) {
            // The option is last, with nothing left to skip.
            if (i + 1 == argc) {
                return refuse("option '" + std::string(argument) + "' needs a value");
            }
            ++i;
            continue;
        }
        // This also catches -help and -version with one dash, as only the exact spellings above
        // are recognised.
        return refuse("unknown option '" + std::string(argument) + "'");
    }
    // No argument decided, so the default request, Play, is returned.
    return {};
}

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    const CommandLineRequest request = readCommandLine(argc, argv);
    // Each enumerator has a case that returns; the return after the switch is reached only by a
    // value outside the enum.
    switch (request.action) {
        case CommandLineRequest::Action::Play:
            // No status: main goes on to start the game.
            return std::nullopt;
        case CommandLineRequest::Action::ShowHelp:
            out << kUsage << std::flush;
            // The stream's state after the flush decides the status, so help that could not be
            // written, say to a closed pipe, exits with 1.
            return out ? 0 : 1;
        case CommandLineRequest::Action::ShowVersion:
            // VESPRILL_VERSION must expand to a string literal, as it is joined to the text by
            // literal concatenation.
            out << "VESPRILL " VESPRILL_VERSION "\n" << std::flush;
            return out ? 0 : 1;
        case CommandLineRequest::Action::ExportRecords: {
            // Only this action opens the records, so help, version and refusals never touch the
            // records file.
            RecordsOnDemand records(recordsModuleOfThisProgram(), recordsFileOfThisProgram());
            return exportRecords(records, out, err);
        }
        case CommandLineRequest::Action::Refuse:
            // For "-x" this prints "vesprill: unknown option '-x'" and the hint on err, then exits
            // with 2.
            err << "vesprill: " << request.error << "\n"
                << "Try 'vesprill --help' for more information.\n"
                << std::flush;
            return kUsageError;
    }
    return std::nullopt;
}

}  // namespace vesprill
