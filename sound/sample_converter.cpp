// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sample_converter.h"

#include <SDL2/SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vesprill {

namespace {

// Any rate: the converter changes the format and channels only, never the rate.
constexpr int kAnyRate = 44100;

}  // namespace

// frameBytes_ is the size of one device frame: AUDIO_S16SYS in stereo gives 16 / 8 * 2 = 4 bytes,
// and AUDIO_F32SYS in stereo gives 32 / 8 * 2 = 8. Signed 16-bit stereo in native byte order takes
// the direct path and needs no SDL plan.
SampleConverter::SampleConverter(std::uint16_t format, int channels, int maxFrames)
    : maxFrames_(maxFrames),
      frameBytes_(static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels),
      direct_(format == AUDIO_S16SYS && channels == 2),
      plan_(std::make_unique<SDL_AudioCVT>()) {
    if (direct_) {
        return;
    }
    // Both rates are the same, so the plan changes only the sample format and channel count, from
    // float stereo to the device's.
    if (SDL_BuildAudioCVT(plan_.get(), AUDIO_F32SYS, 2, kAnyRate, format,
                          static_cast<Uint8>(channels), kAnyRate) < 0) {
        throw std::runtime_error(std::string("no conversion to the audio device's format: ") +
                                 SDL_GetError());
    }
    // SDL converts in place, in a buffer big enough for whichever of the two is larger.
    const std::size_t stereoFloats = static_cast<std::size_t>(maxFrames) * 2;
    // len_mult, at least 1, scales maxFrames * 2 floats: with maxFrames 1024 and len_mult 2, work_
    // holds 4096 floats.
    work_.resize(stereoFloats * static_cast<std::size_t>(std::max(plan_->len_mult, 1)));
}

SampleConverter::~SampleConverter() = default;

void SampleConverter::convert(const float* stereo, int frames, std::uint8_t* out) {
    // Clamping keeps every write within work_ and the caller's buffer. Zero or negative frames
    // write nothing.
    frames = std::clamp(frames, 0, maxFrames_);
    const std::size_t samples = static_cast<std::size_t>(frames) * 2;
    if (direct_) {
        auto* to = reinterpret_cast<std::int16_t*>(out);
        for (std::size_t i = 0; i < samples; ++i) {
            const float sample = std::clamp(stereo[i], -1.0f, 1.0f);
            // Rounded to nearest: 0.5 gives 16383.5, which rounds to 16384. Anything past ±1
            // becomes ±32767.
            to[i] = static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
        }
        return;
    }
    const std::size_t bytes =
        static_cast<std::size_t>(frames) * static_cast<std::size_t>(frameBytes_);
    if (plan_->needed == 0) {
        std::memcpy(out, stereo, bytes);
        return;
    }
    std::copy(stereo, stereo + samples, work_.begin());
    plan_->buf = reinterpret_cast<Uint8*>(work_.data());
    plan_->len = static_cast<int>(samples * sizeof(float));
    // A failed conversion leaves out untouched.
    if (SDL_ConvertAudio(plan_.get()) == 0) {
        std::memcpy(out, plan_->buf, std::min(bytes, static_cast<std::size_t>(plan_->len_cvt)));
    }
}

}  // namespace vesprill
