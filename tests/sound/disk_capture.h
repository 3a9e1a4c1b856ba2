// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "sound/audio_device.h"

namespace vesprill {

// Records what the mixer really sends to the device, through SDL's disk audio driver, and
// reads it back once the device has closed. Positions are in frames of the device's output.
//
// A position taken with mark() right after a command lies within a buffer of where that
// command's sound begins: the mixer may be part way through a buffer when the command comes.
class DiskCapture {
  public:
    explicit DiskCapture(std::filesystem::path file);
    ~DiskCapture();

    // Frames mixed so far.
    std::int64_t mark() const;
    void waitMilliseconds(int milliseconds) const;
    int frequency() const { return frequency_; }
    std::int64_t frames(int milliseconds) const;

    // Lets go of the device (the players must have closed already) and reads the file.
    void finish();

    // The loudest sample from..to on a scale where 1 is full scale.
    double peak(std::int64_t from, std::int64_t to) const;
    // Where the first sample above the threshold lies at or after from, or -1.
    std::int64_t firstSound(std::int64_t from, double threshold = kSilence) const;
    // Where samples, given in the device's format, appear exactly within window frames of
    // at, or -1.
    std::int64_t find(const std::vector<std::int16_t>& samples, std::int64_t at,
                      std::int64_t window) const;
    // How far samples, given in the device's format, are from what was captured at best
    // within window frames of at: the root mean square of the difference over that of
    // samples, so 0 is exact and about 1.4 is unrelated sound of the same loudness.
    double closestMismatch(const std::vector<std::int16_t>& samples, std::int64_t at,
                           std::int64_t window) const;
    // Where the sound from..to last rises above the threshold, or -1.
    std::int64_t lastSound(std::int64_t from, std::int64_t to, double threshold = kSilence) const;
    // The captured samples of frames frames from from.
    std::vector<std::int16_t> excerpt(std::int64_t from, std::int64_t frames) const;
    std::int64_t length() const;
    int channels() const { return frameBytes_ / 2; }

    // Below this the mixer's output counts as silence: it is exactly zero when nothing plays.
    static constexpr double kSilence = 1.0 / 2000;

  private:
    static void countFrames(void* self, std::uint8_t* stream, int length);

    std::filesystem::path file_;
    std::shared_ptr<AudioDevice> device_;
    int frequency_ = 0;
    int frameBytes_ = 0;
    std::atomic<std::int64_t> mixed_{0};
    // Frames the device wrote before the counter was hooked in.
    std::int64_t lead_ = 0;
    std::vector<std::int16_t> samples_;
};

// While it lives, a disk device opened writes as fast as the mixer mixes rather than at the
// pace of a sound card: what is mixed does not depend on the pace.
class UnpacedDisk {
  public:
    UnpacedDisk() { setenv("SDL_DISKAUDIODELAY", "0", 1); }
    ~UnpacedDisk() { unsetenv("SDL_DISKAUDIODELAY"); }
    UnpacedDisk(const UnpacedDisk&) = delete;
    UnpacedDisk& operator=(const UnpacedDisk&) = delete;
};

// The samples of a WAV file as the open device plays them.
std::vector<std::int16_t> deviceSamples(const char* wavFile);

}  // namespace vesprill
