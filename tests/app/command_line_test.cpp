// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <vector>

namespace vesprill {
namespace {

using Action = CommandLineRequest::Action;

// One row of the table: name becomes the test's name, so it must be unique and made of letters and
// digits only; error is the expected message, empty when the line is accepted.
struct ArgumentsCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    Action action;
    std::string error;
};

// arguments is taken by value, so the program's name can be put in front as argv[0] without
// touching the caller's list; readCommandLine then sees argc and argv as main would pass them.
CommandLineRequest read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "vesprill");
    return readCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineReadTest : public testing::TestWithParam<ArgumentsCase> {};

// Action and error are both checked, so a refusal with the wrong message, or a message with the
// wrong action, fails.
TEST_P(CommandLineReadTest, Decides) {
    const CommandLineRequest request = read(GetParam().arguments);
    EXPECT_EQ(request.action, GetParam().action);
    EXPECT_EQ(request.error, GetParam().error);
}

// The rows show that a Qt option takes the next argument as its value ("-platform xcb") or a
// joined one ("-style=Fusion"), that the first option of ours decides ("UnknownBeforeHelp" against
// "HelpBeforeUnknown"), and that an option only close to a Qt name, or a Qt option with nothing
// after it, is refused; the last lambda gives each instance its row's name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineReadTest,
    testing::Values(
        ArgumentsCase{"None", {}, Action::Play, ""},
        ArgumentsCase{"Help", {"--help"}, Action::ShowHelp, ""},
        ArgumentsCase{"ShortHelp", {"-h"}, Action::ShowHelp, ""},
        ArgumentsCase{"Version", {"--version"}, Action::ShowVersion, ""},
        ArgumentsCase{"QtOptionsWithValues",
                      {"-platform", "xcb", "--display", ":1", "-style=Fusion", "-name", "x",
                       "-qwindowgeometry", "640x480"},
                      Action::Play,
                      ""},
        ArgumentsCase{"QtFlags", {"-reverse", "--widgetcount", "-nograb"}, Action::Play, ""},
        // A Qt option's value is not read as an option of ours.
        ArgumentsCase{"ValueLooksLikeAnOption", {"-qwindowtitle", "--version"}, Action::Play, ""},
        ArgumentsCase{"VersionAfterQtOption",
                      {"-platform", "offscreen", "--version"},
                      Action::ShowVersion,
                      ""},
        ArgumentsCase{"Unknown", {"--fullscreen"}, Action::Refuse, "unknown option '--fullscreen'"},
        ArgumentsCase{"UnknownBeforeHelp", {"-x", "--help"}, Action::Refuse, "unknown option '-x'"},
        ArgumentsCase{"HelpBeforeUnknown", {"--help", "-x"}, Action::ShowHelp, ""},
        ArgumentsCase{"NearlyAQtOption",
                      {"-platforms", "xcb"},
                      Action::Refuse,
                      "unknown option '-platforms'"},
        ArgumentsCase{
            "JoinedValueWithoutValue", {"-style="}, Action::Refuse, "unknown option '-style='"},
        ArgumentsCase{
            "MissingValue", {"-platform"}, Action::Refuse, "option '-platform' needs a value"},
        ArgumentsCase{
            "Positional", {"words.txt"}, Action::Refuse, "unexpected argument 'words.txt'"},
        ArgumentsCase{"LoneDash", {"-"}, Action::Refuse, "unexpected argument '-'"},
        ArgumentsCase{"Empty", {""}, Action::Refuse, "unexpected argument ''"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

// status is empty when the command line leaves the game to start; otherwise it is the exit status.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Both streams are caught in string streams, so each test can check what went where and that the
// other stream stayed empty.
Answer answer(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "vesprill");
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status =
        answerCommandLine(static_cast<int>(arguments.size()), arguments.data(), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineAnswer, VersionPrintsTheNameAndVersion) {
    const Answer got = answer({"--version"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "VESPRILL 1.0\n");
    EXPECT_EQ(got.err, "");
}

// Each needed piece is looked for on its own, and a missing one is named in the failure.
TEST(CommandLineAnswer, HelpSaysWhatThePlayerNeedsToKnow) {
    const Answer got = answer({"--help"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    for (const char* needed :
         {"Usage: vesprill", "Japanese", "321go.wav", "next word.wav", "リズム.mid", "started in",
          "set.ini", "~/.config/vesprill/set.ini", "SDL_AUDIODRIVER", "--version"}) {
        EXPECT_NE(got.out.find(needed), std::string::npos) << needed;
    }
}

// A refusal gives status 2 and two lines on the error stream, the second pointing to --help;
// nothing goes to standard output.
TEST(CommandLineAnswer, ARefusalGoesToTheErrorStreamWithStatusTwo) {
    const Answer got = answer({"--bogus"});
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err,
              "vesprill: unknown option '--bogus'\n"
              "Try 'vesprill --help' for more information.\n");
}

// Qt options alone decide nothing: no status comes back and nothing is printed, so the caller goes
// on to start the game.
TEST(CommandLineAnswer, TheGameStartsWithNothingSaid) {
    const Answer got = answer({"-platform", "offscreen"});
    EXPECT_EQ(got.status, std::nullopt);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "");
}

}  // namespace
}  // namespace vesprill
