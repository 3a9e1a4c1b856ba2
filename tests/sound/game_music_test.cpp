// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own piece, sample for sample as the program has always played it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sound/cue_player.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// 64-bit FNV-1a over the samples' bytes, low byte first, as 16-digit hexadecimal.
std::string digestOf(const std::vector<std::int16_t>& samples) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    auto add = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 0x100000001b3U;
    };
    for (const std::int16_t sample : samples) {
        const auto bits = static_cast<std::uint16_t>(sample);
        add(static_cast<std::uint8_t>(bits & 0xffU));
        add(static_cast<std::uint8_t>(bits >> 8));
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// The sound layer before its voice count was fixed and SDL took over converting the samples
// rendered sounds/リズム.mid this way, with Debian 12's FluidSynth 2.3 and the
// timgm6mb-soundfont package: its first 20 s from the first sample that is not zero, 16-bit
// stereo at 44.1 kHz through SDL's disk driver. Another FluidSynth or soundfont renders
// otherwise, and the constant then has to be taken again from a build of that time.
constexpr const char* kPreviousRendering = "d379318c49bd078e";
constexpr int kComparedMilliseconds = 20000;

TEST(GameMusicTest, ThePieceRendersSampleForSampleAsBefore) {
    const SoundFolder folder;
    // The previous layer gave the same samples at a sound card's pace and unpaced.
    const UnpacedDisk unpaced;
    DiskCapture capture(folder.path() / "capture.raw");
    ASSERT_EQ(capture.frequency(), 44100) << "the digest below is of a rendering at 44.1 kHz";
    CuePlayer music("リズム.mid");
    music.open();
    const std::int64_t started = capture.mark();
    music.play();
    // A second more than compared covers the piece's lead-in before its first note. Unpaced,
    // the device may mix far ahead while this thread is held up, so this counts from a mark
    // taken after the command, within a buffer of where the piece begins.
    const std::int64_t enough = capture.mark() + capture.frames(kComparedMilliseconds + 1000);
    for (int waited = 0; capture.mark() < enough && waited < 40000; waited += 10) {
        capture.waitMilliseconds(10);
    }
    music.close();
    capture.finish();

    const std::int64_t onset = capture.firstSound(started, 0.0);
    ASSERT_GE(onset, 0) << "the piece was not heard";
    const std::vector<std::int16_t> piece =
        capture.excerpt(onset, capture.frames(kComparedMilliseconds));
    ASSERT_EQ(piece.size(), static_cast<std::size_t>(capture.frames(kComparedMilliseconds)) * 2)
        << "the capture ended before 20 s of the piece";
    EXPECT_EQ(digestOf(piece), kPreviousRendering)
        << "the game's music no longer renders sample for sample as it did: its first 20 s "
           "from the first note differ from the previous sound layer's, so the synthesizer's "
           "settings, the soundfont's parts or the rounding of its output to 16 bits changed "
           "(its first note came "
        << onset - started << " frames after the command; " << capture.length()
        << " frames captured)";
}

}  // namespace
}  // namespace vesprill
