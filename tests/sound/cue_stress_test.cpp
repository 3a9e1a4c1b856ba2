// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Commands from the test thread while the disk device mixes on its own thread: under
// ThreadSanitizer this is where a race between the players and the audio thread shows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "sound/cue_player.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

TEST(CueStressTest, ThePlayersStillWorkAfterAStormOfCommands) {
    SoundFolder folder;
    DiskCapture capture{folder.path() / "capture.raw"};
    const std::vector<std::int16_t> chimeSamples = deviceSamples("next word.wav");
    CuePlayer music("リズム.mid");
    CuePlayer chime("next word.wav");
    music.open();
    chime.open();

    std::mt19937 random(5);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
        CuePlayer& player = random() % 2 == 0 ? music : chime;
        switch (random() % 3) {
            case 0:
                player.stop();
                break;
            case 1:
                player.rewind();
                break;
            default:
                player.play();
                break;
        }
        // From back to back to a few buffers apart, so commands meet the mixer everywhere.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000 / 10));
    }
    music.rewind();
    chime.rewind();
    capture.waitMilliseconds(100);
    const std::int64_t quiet = capture.mark();
    capture.waitMilliseconds(200);
    const std::int64_t chimed = capture.mark();
    chime.play();
    capture.waitMilliseconds(500);
    const std::int64_t played = capture.mark();
    music.play();
    capture.waitMilliseconds(500);
    music.close();
    chime.close();
    capture.finish();

    EXPECT_LT(capture.peak(quiet, chimed), DiskCapture::kSilence) << "a rewind left sound";
    EXPECT_GE(capture.find(chimeSamples, chimed, capture.frames(100)), 0)
        << "the chime is not heard whole";
    EXPECT_GT(capture.peak(played, capture.length()), 0.01) << "the music does not start";
}

}  // namespace
}  // namespace vesprill
