// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The cues on sound cards that take one format only, which SDL converts the mixer's 16-bit
// stereo to: heard as loud as on a card that takes 16-bit stereo as it is, and the device
// resting in between. The cards are ALSA devices of the test's own (forced_format_pcm.cpp),
// opened through SDL's ALSA driver; its disk and dummy drivers take any format they are
// offered, so they cannot refuse one.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/cue_player.h"
#include "tests/sound/disk_capture.h"
#include "tests/sound/forced_format_capture.h"
#include "tests/sound/sound_folder.h"

namespace vesprill {
namespace {

// Above the step of an 8-bit sample, so that the onsets are found alike in every format.
constexpr double kOnset = 0.02;
constexpr int kMusicMilliseconds = 2000;

void sleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The chime and the start of the music as the mixer sends them to a card that takes its
// 16-bit stereo at 44.1 kHz as it is.
struct Reference {
    std::vector<std::int16_t> chime;
    std::vector<std::int16_t> music;
    int chimeMilliseconds = 0;
};

void waitForFrames(const DiskCapture& capture, std::int64_t frames) {
    for (int waited = 0; capture.mark() < frames && waited < 20000; ++waited) {
        sleepMilliseconds(1);
    }
}

Reference takeReference() {
    const SoundFolder folder;
    const UnpacedDisk unpaced;
    DiskCapture capture(folder.path() / "reference.raw");
    const std::vector<std::int16_t> file = deviceSamples("next word.wav");
    const auto chimeFrames = static_cast<std::int64_t>(file.size()) / capture.channels();
    CuePlayer chime("next word.wav");
    CuePlayer music("リズム.mid");
    chime.open();
    music.open();
    // Unpaced, the device may mix far ahead while this thread is held up: each wait counts
    // from a mark taken after its command, within a buffer of where that cue begins.
    const std::int64_t chimed = capture.mark();
    chime.play();
    waitForFrames(capture, capture.mark() + chimeFrames + capture.frames(300));
    const std::int64_t started = capture.mark();
    music.play();
    waitForFrames(capture, capture.mark() + capture.frames(kMusicMilliseconds + 500));
    chime.close();
    music.close();
    capture.finish();

    const std::int64_t chimeOnset = capture.firstSound(chimed, kOnset);
    const std::int64_t musicOnset = capture.firstSound(started, kOnset);
    if (chimeOnset < 0 || musicOnset < 0) {
        throw std::runtime_error("the disk device heard no chime or no music");
    }
    Reference reference;
    // The chime's own samples, as a 16-bit stereo device takes them: they are what the
    // mixer sends at full level, and no timing of this capture can change them. Taken from
    // its onset, as the card's are, and as long as the file, as the card's excerpt is.
    const auto loud = std::find_if(file.begin(), file.end(), [](std::int16_t sample) {
        return std::abs(int{sample}) > static_cast<int>(kOnset * 32768);
    });
    const auto lead = (loud - file.begin()) / capture.channels() * capture.channels();
    reference.chime.assign(file.begin() + lead, file.end());
    reference.chime.resize(file.size(), 0);
    reference.music = capture.excerpt(musicOnset, capture.frames(kMusicMilliseconds));
    reference.chimeMilliseconds = static_cast<int>(chimeFrames * 1000 / capture.frequency());
    return reference;
}

const Reference& theReference() {
    static const Reference kReference = takeReference();
    return kReference;
}

struct Levels {
    double peak = 0;
    // Over the frames, of the sum over the channels.
    double rms = 0;
};

std::ostream& operator<<(std::ostream& out, const Levels& levels) {
    return out << "peak " << levels.peak << ", RMS " << levels.rms;
}

Levels levelsOf(const float* samples, std::size_t frames, int channels) {
    Levels levels;
    double energy = 0;
    for (std::size_t i = 0; i < frames * static_cast<std::size_t>(channels); ++i) {
        levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(samples[i])));
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    levels.rms = frames > 0 ? std::sqrt(energy / static_cast<double>(frames)) : 0;
    return levels;
}

// The levels of 16-bit stereo samples once SDL has converted them as it does for a card of
// channels channels, on the same scale as the cards' recordings.
Levels convertedLevels(const std::vector<std::int16_t>& stereo, int channels) {
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 2, 44100, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), 44100) < 0) {
        throw std::runtime_error(SDL_GetError());
    }
    convert.len = static_cast<int>(stereo.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(convert.len) *
                                     static_cast<std::size_t>(convert.len_mult));
    std::memcpy(buffer.data(), stereo.data(), static_cast<std::size_t>(convert.len));
    convert.buf = buffer.data();
    if (SDL_ConvertAudio(&convert) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    std::vector<float> converted(static_cast<std::size_t>(convert.len_cvt) / sizeof(float));
    std::memcpy(converted.data(), buffer.data(), converted.size() * sizeof(float));
    return levelsOf(converted.data(), converted.size() / static_cast<std::size_t>(channels),
                    channels);
}

struct Tolerance {
    // Of the reference's level.
    double share;
    // On the common scale.
    double step;
};

// The card's format rounds the samples, and at a rate of its own the music is rendered and
// the chime resampled otherwise than at 44.1 kHz: within 1.1 % of the RMS and 3.3 % of the
// peak, as measured. A cue played at another gain, or through a misread format, lies outside.
Tolerance rmsTolerance(const ForcedFormatCapture& card) {
    return {card.rate() == 44100 ? 0.01 : 0.03, 2 * card.sampleStep()};
}
Tolerance peakTolerance(const ForcedFormatCapture& card) {
    return {card.rate() == 44100 ? 0.01 : 0.06, 2 * card.sampleStep()};
}

void expectLevelsAsOnTheDisk(const Levels& heard, const Levels& reference,
                             const ForcedFormatCapture& card, const char* cue) {
    const Tolerance rms = rmsTolerance(card);
    const Tolerance peak = peakTolerance(card);
    EXPECT_NEAR(heard.rms, reference.rms, rms.share * reference.rms + rms.step)
        << "the " << cue << " is not heard at its level: " << heard << " against " << reference
        << " on a 16-bit stereo card";
    EXPECT_NEAR(heard.peak, reference.peak, peak.share * reference.peak + peak.step)
        << "the " << cue << " is not heard at its level: " << heard << " against " << reference
        << " on a 16-bit stereo card";
}

class ForcedFormatTest : public ::testing::TestWithParam<DeviceFormat> {};

TEST_P(ForcedFormatTest, TheCuesAreHeardAtTheirLevelsAndTheDeviceRests) {
    const Reference& reference = theReference();
    const DeviceFormat& format = GetParam();
    const SoundFolder folder;
    ForcedFormatCapture card(folder.path(), format);
    std::shared_ptr<AudioDevice> device = AudioDevice::acquire();
    ASSERT_EQ(device->frequency(), format.rate) << "the mixer does not work at the card's rate";
    {
        std::istringstream agreed(card.agreed());
        std::string alsaFormat;
        int channels = 0;
        int rate = 0;
        int period = 0;
        agreed >> alsaFormat >> channels >> rate >> period;
        ASSERT_EQ(alsaFormat, format.alsaFormat) << card.agreed();
        ASSERT_EQ(channels, format.channels) << card.agreed();
        ASSERT_EQ(rate, format.rate) << card.agreed();
        if (format.periodFrames > 0) {
            ASSERT_EQ(period, format.periodFrames) << card.agreed();
        }
    }
    std::atomic<int> quietReports{0};
    device->setQuietHandler([&quietReports] { ++quietReports; });
    CuePlayer chime("next word.wav");
    CuePlayer music("リズム.mid");
    chime.open();
    music.open();

    // Waits for the mixer's next quiet report, as the event loop would, rests the device and
    // listens for a while at the card: what SDL had mixed before the rest may still reach it.
    auto rests = [&](int reportsBefore, const char* when) {
        for (int waited = 0; quietReports <= reportsBefore && waited < 8000; waited += 10) {
            sleepMilliseconds(10);
        }
        EXPECT_GT(quietReports.load(), reportsBefore) << "no quiet report " << when;
        device->rest();
        EXPECT_TRUE(device->resting()) << "the device did not rest " << when;
        sleepMilliseconds(2 * card.periodMilliseconds() + 100);
        const std::uintmax_t given = card.bytesGiven();
        sleepMilliseconds(500);
        EXPECT_EQ(card.bytesGiven(), given) << "the card was still given sound " << when;
    };
    rests(0, "before anything played");
    chime.play();
    rests(1, "after the chime");
    music.play();
    sleepMilliseconds(kMusicMilliseconds + 500);
    music.stop();
    rests(2, "after the music");
    chime.close();
    music.close();
    device->setQuietHandler(nullptr);
    device.reset();
    card.finish();

    const std::int64_t chimeOnset = card.firstSound(0, kOnset);
    ASSERT_GE(chimeOnset, 0) << "the chime was not heard";
    const std::int64_t chimeFrames = card.frames(reference.chimeMilliseconds);
    const std::int64_t musicOnset =
        card.firstSound(chimeOnset + chimeFrames + card.frames(300), kOnset);
    ASSERT_GE(musicOnset, 0) << "the music was not heard";
    const std::int64_t musicFrames = card.frames(kMusicMilliseconds);
    const auto recorded = static_cast<std::int64_t>(card.samples().size()) / card.channels();
    ASSERT_LE(musicOnset + musicFrames, recorded) << "the music was cut short";

    const auto at = [&card](std::int64_t frame) {
        return card.samples().data() + frame * card.channels();
    };
    const Levels chimeHeard =
        levelsOf(at(chimeOnset), static_cast<std::size_t>(chimeFrames), card.channels());
    const Levels musicHeard =
        levelsOf(at(musicOnset), static_cast<std::size_t>(musicFrames), card.channels());
    const Levels chimeThen = convertedLevels(reference.chime, card.channels());
    const Levels musicThen = convertedLevels(reference.music, card.channels());
    std::cout << format.name << ": chime " << chimeHeard << " (" << chimeThen << "), music "
              << musicHeard << " (" << musicThen << ")\n";
    expectLevelsAsOnTheDisk(chimeHeard, chimeThen, card, "chime");
    expectLevelsAsOnTheDisk(musicHeard, musicThen, card, "music");
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ForcedFormatTest,
    ::testing::Values(DeviceFormat{"MonoUnsigned8Bit48kHz4096FramePeriods", "U8", 1, 48000, 4096},
                      DeviceFormat{"Signed8Bit22kHz", "S8", 2, 22050, 0},
                      DeviceFormat{"Signed32Bit96kHz", "S32_LE", 2, 96000, 0},
                      DeviceFormat{"FloatMono", "FLOAT_LE", 1, 44100, 0},
                      DeviceFormat{"SixChannels", "S16_LE", 6, 44100, 0},
                      DeviceFormat{"Periods16384Frames", "S16_LE", 2, 44100, 16384},
                      DeviceFormat{"Unsigned16Bit", "U16_LE", 2, 44100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesprill
