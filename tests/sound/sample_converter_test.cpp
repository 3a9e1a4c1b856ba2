// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sample_converter.h"

#include <SDL2/SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sound/audio_device.h"

namespace vesprill {
namespace {

// Left and right of each frame: silence, half scale each way, full scale, beyond full scale,
// and the two channels apart, which a mono device hears as their mean.
const std::vector<float> kStereo = {0.0f, 0.0f, 0.5f, 0.5f,  -0.5f, -0.5f,
                                    1.0f, 1.0f, 1.5f, -1.5f, 0.5f,  -0.5f};

struct DeviceFormat {
    const char* name;
    std::uint16_t format;
    int channels;
};

// One sample as a value from -1 to 1, whatever its format.
double sampleAt(const std::vector<std::uint8_t>& bytes, std::uint16_t format, std::size_t i) {
    const int width = SDL_AUDIO_BITSIZE(format) / 8;
    const std::uint8_t* at = bytes.data() + i * static_cast<std::size_t>(width);
    if (SDL_AUDIO_ISFLOAT(format)) {
        float value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    std::int64_t value = 0;
    if (width == 1) {
        value = SDL_AUDIO_ISSIGNED(format) ? std::int8_t(at[0]) : at[0] - 128;
    } else if (width == 2) {
        std::int16_t sample;
        std::memcpy(&sample, at, sizeof sample);
        value = SDL_AUDIO_ISSIGNED(format) ? sample : std::uint16_t(sample) - 32768;
    } else {
        std::int32_t sample;
        std::memcpy(&sample, at, sizeof sample);
        value = sample;
    }
    return static_cast<double>(value) / std::pow(2.0, 8 * width - 1);
}

class SampleConverterTest : public ::testing::TestWithParam<DeviceFormat> {};

TEST_P(SampleConverterTest, ConvertsToTheDeviceFormatWithoutMovingTheSound) {
    const DeviceFormat& device = GetParam();
    const int frames = static_cast<int>(kStereo.size() / 2);
    SampleConverter converter(device.format, device.channels, AudioDevice::kBufferFrames);
    ASSERT_EQ(converter.frameBytes(), SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels);
    // A guard byte past the end catches a write beyond the buffer.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frames * converter.frameBytes()) + 1,
                                  0xa5);
    converter.convert(kStereo.data(), frames, out.data());
    EXPECT_EQ(out.back(), 0xa5) << "wrote past the buffer";

    // SDL scales by one step less than full scale, and goes to unsigned through signed, so
    // a sample may lie two steps off; 32-bit samples are no finer than the float they came
    // from. A wrong format, order or channel is off by far more.
    const double step =
        std::max(1.0 / std::pow(2.0, SDL_AUDIO_BITSIZE(device.format) - 1), 1.0 / (1 << 23));
    const bool clips = !SDL_AUDIO_ISFLOAT(device.format);
    for (int frame = 0; frame < frames; ++frame) {
        const float left = kStereo[static_cast<std::size_t>(frame) * 2];
        const float right = kStereo[static_cast<std::size_t>(frame) * 2 + 1];
        for (int channel = 0; channel < device.channels; ++channel) {
            double expected = device.channels == 1 ? (left + right) / 2
                              : channel == 0       ? left
                                                   : right;
            if (clips) {
                expected = std::clamp(expected, -1.0, 1.0);
            }
            const auto index =
                static_cast<std::size_t>(frame) * static_cast<std::size_t>(device.channels) +
                static_cast<std::size_t>(channel);
            EXPECT_NEAR(sampleAt(out, device.format, index), expected, 2.5 * step)
                << "frame " << frame << ", channel " << channel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SampleConverterTest,
                         ::testing::Values(DeviceFormat{"Signed16Stereo", AUDIO_S16SYS, 2},
                                           DeviceFormat{"Signed16Mono", AUDIO_S16SYS, 1},
                                           DeviceFormat{"FloatStereo", AUDIO_F32SYS, 2},
                                           DeviceFormat{"FloatMono", AUDIO_F32SYS, 1},
                                           DeviceFormat{"Unsigned8Stereo", AUDIO_U8, 2},
                                           DeviceFormat{"Signed8Mono", AUDIO_S8, 1},
                                           DeviceFormat{"Unsigned16Stereo", AUDIO_U16SYS, 2},
                                           DeviceFormat{"Signed32Stereo", AUDIO_S32SYS, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SampleConverterTest, SixteenBitStereoIsRoundedToTheNearestStep) {
    SampleConverter converter(AUDIO_S16SYS, 2, 4);
    const float stereo[] = {0.5f, -0.5f, 1.0f / 32767 * 0.6f, -1.0f / 32767 * 0.6f};
    std::int16_t out[4];
    converter.convert(stereo, 2, reinterpret_cast<std::uint8_t*>(out));
    EXPECT_EQ(out[0], 16384);
    EXPECT_EQ(out[1], -16384);
    EXPECT_EQ(out[2], 1);
    EXPECT_EQ(out[3], -1);
}

}  // namespace
}  // namespace vesprill
