// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sound/audio_device.h"

namespace vesprill {

// What a sound card takes, and nothing else.
struct DeviceFormat {
    const char* name;
    // As ALSA names it: "U8", "S16_LE", "FLOAT_LE"...
    const char* alsaFormat;
    int channels;
    int rate;
    // Frames per period, or 0 for whatever the opener asks.
    int periodFrames;
};

inline void PrintTo(const DeviceFormat& format, std::ostream* out) {
    *out << format.alsaFormat << ", " << format.channels
         << (format.channels == 1 ? " channel, " : " channels, ") << format.rate << " Hz";
    if (format.periodFrames > 0) {
        *out << ", " << format.periodFrames << "-frame periods";
    }
}

// Opens the mixer's device through SDL's ALSA driver on a card of the test's own (the
// vesprill_forced ALSA plugin) that takes one format only, and reads back what the card was
// given, in its own format, once the device has closed.
class ForcedFormatCapture {
  public:
    ForcedFormatCapture(const std::filesystem::path& folder, const DeviceFormat& format);
    ~ForcedFormatCapture();
    ForcedFormatCapture(const ForcedFormatCapture&) = delete;
    ForcedFormatCapture& operator=(const ForcedFormatCapture&) = delete;

    // What the card and SDL agreed on: "FORMAT CHANNELS RATE PERIOD BUFFER", in frames.
    std::string agreed() const;
    // The bytes the card has been given so far.
    std::uintmax_t bytesGiven() const;
    // How long the card takes to play a period.
    int periodMilliseconds() const;

    // Lets go of the device (the players must have closed already) and reads the recording.
    void finish();

    // The recording on a scale where 1 is full scale, channels interleaved.
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return format_.channels; }
    int rate() const { return format_.rate; }
    // The step between two neighbouring values of the card's samples on that scale; 0 for
    // formats finer than the mixer's own 16 bits.
    double sampleStep() const;
    std::int64_t frames(int milliseconds) const;
    // The first frame at or after from with a sample above the threshold, or -1.
    std::int64_t firstSound(std::int64_t from, double threshold) const;

  private:
    std::filesystem::path recording_;
    DeviceFormat format_;
    std::string previousDriver_;
    bool hadDriver_ = false;
    std::shared_ptr<AudioDevice> device_;
    std::vector<float> samples_;
};

}  // namespace vesprill
