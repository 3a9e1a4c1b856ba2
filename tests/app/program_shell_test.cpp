// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program_shell.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vesprill {
namespace {

// Every step records its name and throws runtime_error "NAME failed" when the name equals failAt;
// reportFatal keeps the message rather than showing it.
class RecordingShell : public ProgramShell {
  public:
    std::vector<std::string> steps;
    std::string failAt;
    std::string fatalMessage;

    void initialiseApplication() override { step("initialise application"); }
    void buildWindow() override { step("build window"); }
    void openCuePlayers() override { step("open cue players"); }
    void applyStoredPosition() override { step("apply stored position"); }
    void seedGenerator() override { step("seed generator"); }
    void fillPhraseBank() override { step("fill phrase bank"); }
    void runEventLoop() override { step("run event loop"); }
    void releasePhraseBank() override { step("release phrase bank"); }
    void destroyWindow() override { step("destroy window"); }
    void reportFatal(const std::string& message) override { fatalMessage = message; }

  private:
    void step(const std::string& name) {
        steps.push_back(name);
        if (name == failAt) {
            throw std::runtime_error(name + " failed");
        }
    }
};

// The order a run with no failure must take, from start-up to tearing the window down.
const std::vector<std::string> kWholeLife = {
    "initialise application", "build window",        "open cue players",
    "apply stored position",  "seed generator",      "fill phrase bank",
    "run event loop",         "release phrase bank", "destroy window",
};

// A run with no failure goes through every step once, in order, returns 0 and reports nothing.
TEST(ProgramShellTest, RunsEveryStepInOrderAndExitsWithZero) {
    RecordingShell shell;
    EXPECT_EQ(runProgram(shell), 0);
    EXPECT_EQ(shell.steps, kWholeLife);
    EXPECT_EQ(shell.fatalMessage, "");
}

// For each failing start-up step the run returns 1 and hands the thrown message to reportFatal. As
// the failing step is the last one recorded, no later step ran, so the event loop was never
// entered and the window was never shown.
TEST(ProgramShellTest, AStartUpFailureStopsBeforeTheWindowIsShown) {
    for (const char* failing :
         {"build window", "open cue players", "apply stored position", "fill phrase bank"}) {
        RecordingShell shell;
        shell.failAt = failing;
        EXPECT_EQ(runProgram(shell), 1) << failing;
        EXPECT_EQ(shell.fatalMessage, std::string(failing) + " failed");
        ASSERT_FALSE(shell.steps.empty());
        EXPECT_EQ(shell.steps.back(), failing);
        EXPECT_EQ(std::count(shell.steps.begin(), shell.steps.end(), "run event loop"), 0);
    }
}

}  // namespace
}  // namespace vesprill
