// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_AudioCVT;

namespace vesprill {

// Turns the synthesizer's float stereo into the samples of the device's own format. The plan
// and its working space are made when the device is open, so that converting a buffer on the
// audio thread allocates nothing; what comes out depends on nothing but what goes in.
class SampleConverter {
  public:
    // format: an SDL_AudioFormat value. Throws std::runtime_error when SDL has no conversion
    // to it. No call converts more than maxFrames frames.
    SampleConverter(std::uint16_t format, int channels, int maxFrames);
    ~SampleConverter();
    SampleConverter(const SampleConverter&) = delete;
    SampleConverter& operator=(const SampleConverter&) = delete;

    int maxFrames() const { return maxFrames_; }
    // Bytes of one frame in the device's format.
    int frameBytes() const { return frameBytes_; }

    // Writes frames frames (at most maxFrames) of stereo, left and right interleaved, into out,
    // which holds frames * frameBytes() bytes. Integer formats clip at full scale.
    void convert(const float* stereo, int frames, std::uint8_t* out);

  private:
    int maxFrames_ = 0;
    int frameBytes_ = 0;
    // 16-bit stereo, the device's usual format, is rounded here, where the result does not
    // hang on how SDL rounds.
    bool direct_ = false;
    std::unique_ptr<SDL_AudioCVT> plan_;
    std::vector<float> work_;
};

}  // namespace vesprill
