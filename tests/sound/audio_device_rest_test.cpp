// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/cue_player.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// The device resting while nothing sounds, as SDL's disk driver hears it: a resting device
// mixes no buffers, so the capture's frame count stands still.
class AudioDeviceRestTest : public ::testing::Test {
  protected:
    AudioDeviceRestTest() { device->setQuietHandler(countReports()); }

    // Counts the reports and keeps where the mixer stood at the last one: what the device
    // mixed, not the time the test's thread took, places them.
    std::function<void()> countReports() {
        return [this] {
            lastReportAt = capture.mark();
            ++quietReports;
        };
    }

    // Waits for the mixer's next quiet report, as an event loop would. FluidSynth holds a
    // piece as playing for a few seconds after its last note.
    bool waitForQuiet(int reportsBefore) {
        for (int waited = 0; waited < 8000; waited += 10) {
            if (quietReports > reportsBefore) {
                return true;
            }
            capture.waitMilliseconds(10);
        }
        return false;
    }

    void finish() {
        device->setQuietHandler(nullptr);
        device.reset();
        capture.finish();
    }

    std::int64_t lengthOf(const std::vector<std::int16_t>& samples) const {
        return static_cast<std::int64_t>(samples.size()) / capture.channels();
    }

    SoundFolder folder;
    DiskCapture capture{folder.path() / "capture.raw"};
    std::shared_ptr<AudioDevice> device = AudioDevice::acquire();
    std::atomic<int> quietReports{0};
    std::atomic<std::int64_t> lastReportAt{-1};
};

TEST_F(AudioDeviceRestTest, RestsWhenQuietAndTheNextCueIsMixedAtOnce) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    CuePlayer player("next word.wav");
    player.open();
    ASSERT_TRUE(waitForQuiet(0)) << "no quiet report with nothing playing";
    device->rest();
    ASSERT_TRUE(device->resting());
    const std::int64_t rested = capture.mark();
    capture.waitMilliseconds(300);
    EXPECT_EQ(capture.mark(), rested) << "the audio thread went on mixing";

    player.play();
    EXPECT_FALSE(device->resting());
    ASSERT_TRUE(waitForQuiet(1));
    player.close();
    const std::int64_t reportedAt = lastReportAt;
    finish();
    // The first buffer mixed after the rest carries the chime from its first sample.
    EXPECT_EQ(capture.find(chime, rested, 0), rested);
    EXPECT_GE(reportedAt,
              rested + lengthOf(chime) + capture.frames(AudioDevice::kQuietMilliseconds))
        << "reported quiet while the chime played";
}

TEST_F(AudioDeviceRestTest, AQuietSpellBeforeAnyoneListenedIsReportedOnceSomeoneDoes) {
    // As at start-up, where the players open before the event loop is there to hear.
    device->setQuietHandler(nullptr);
    capture.waitMilliseconds(AudioDevice::kQuietMilliseconds + 300);
    device->setQuietHandler(countReports());
    EXPECT_TRUE(waitForQuiet(0));
    finish();
}

TEST_F(AudioDeviceRestTest, AStoppedCueGoesOnFromItsPlaceAfterARest) {
    const std::vector<std::int16_t> chime = deviceSamples("next word.wav");
    CuePlayer player("next word.wav");
    player.open();
    const std::int64_t started = capture.mark();
    player.play();
    capture.waitMilliseconds(100);
    player.stop();
    const std::int64_t stopped = capture.mark();
    const int reports = quietReports;
    ASSERT_TRUE(waitForQuiet(reports)) << "a stopped cue kept the device awake";
    device->rest();
    ASSERT_TRUE(device->resting());
    const std::int64_t resumed = capture.mark();
    capture.waitMilliseconds(200);
    player.play();
    capture.waitMilliseconds(500);
    player.close();
    finish();

    const std::int64_t first = capture.firstSound(started);
    const std::int64_t last = capture.lastSound(resumed, capture.length());
    ASSERT_GE(first, 0);
    ASSERT_GE(last, 0);
    // Where the chime broke off, from the capture: the test's thread may have been held up
    // between the stop and its mark.
    const std::int64_t brokeOff = capture.lastSound(first, resumed);
    ASSERT_GE(brokeOff, 0);
    EXPECT_LE(brokeOff, stopped);
    EXPECT_NEAR(last - first - (resumed - brokeOff), lengthOf(chime),
                3 * AudioDevice::kBufferFrames);
}

TEST_F(AudioDeviceRestTest, ACueAfterTheQuietReportKeepsTheDeviceAwake) {
    CuePlayer player("next word.wav");
    player.open();
    ASSERT_TRUE(waitForQuiet(0));
    player.play();
    device->rest();
    EXPECT_FALSE(device->resting()) << "rested on a report the chime made stale";
    const std::int64_t before = capture.mark();
    capture.waitMilliseconds(200);
    EXPECT_GT(capture.mark(), before);
    player.close();
    finish();
}

// Two short notes two seconds apart: the rest between them is silent.
std::string twoNotesMidi() {
    const std::string track = std::string("\x00\xc0\x0b", 3) +          // vibraphone
                              std::string("\x00\x90\x48\x64", 4) +      // note on
                              std::string("\x81\x70\x80\x48\x00", 5) +  // 240 ticks on
                              std::string("\x8f\x00\x90\x48\x64", 5) +  // 1920 ticks rest
                              std::string("\x81\x70\x80\x48\x00", 5) +  // 240 ticks on
                              std::string("\x00\xff\x2f\x00", 4);       // end of track
    return oneTrackMidi(track);
}

TEST_F(AudioDeviceRestTest, TheMusicKeepsTheDeviceAwakeThroughASilentBar) {
    folder.put("two notes.mid", twoNotesMidi());
    CuePlayer player("two notes.mid");
    player.open();
    ASSERT_TRUE(waitForQuiet(0));
    const int reports = quietReports;
    const std::int64_t started = capture.mark();
    player.play();
    ASSERT_TRUE(waitForQuiet(reports)) << "no quiet report after the piece";
    EXPECT_EQ(quietReports.load(), reports + 1);
    const std::int64_t reportedAt = lastReportAt;
    player.close();
    finish();
    const std::int64_t first = capture.firstSound(started);
    ASSERT_GE(first, 0);
    const std::int64_t second = first + capture.frames(2250);
    EXPECT_GT(capture.peak(second, second + capture.frames(300)), 0.01) << "no second note";
    EXPECT_GT(reportedAt, second + capture.frames(AudioDevice::kQuietMilliseconds))
        << "reported quiet in the middle of the piece";
}

}  // namespace
}  // namespace vesprill
