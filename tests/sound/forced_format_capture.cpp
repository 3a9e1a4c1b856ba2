// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/forced_format_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace vesprill {

namespace fs = std::filesystem;

namespace {

// Used both as the pcm_type and as the PCM name. ALSA finds the plugin's entry point by this type
// name, so it must match the vesprill_forced plugin.
constexpr const char* kPcmName = "vesprill_forced";

// How to read one sample of a format back, on a scale where 1 is full scale.
struct SampleReader {
    std::string_view alsaFormat;
    // Bytes per sample, used to step through the recording.
    int bytes;
    float (*read)(const unsigned char* at);
};

// Built from the highest byte down, so the bytes 0x34, 0x12 give 0x1234.
std::uint32_t littleEndian(const unsigned char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | at[i];
    }
    return value;
}

// Each reader maps one sample onto roughly -1 to 1. Unsigned formats are shifted by their
// midpoint, so for U8, 0 reads -1, 128 reads 0 and 255 reads 0.9921875.
const SampleReader kReaders[] = {
    {"U8", 1,
     [](const unsigned char* at) { return (static_cast<float>(at[0]) - 128.0F) / 128.0F; }},
    {"S8", 1,
     [](const unsigned char* at) {
         // The cast to int8_t makes the byte signed before scaling.
         return static_cast<float>(static_cast<std::int8_t>(at[0])) / 128.0F;
     }},
    {"S16_LE", 2,
     [](const unsigned char* at) {
         return static_cast<float>(static_cast<std::int16_t>(littleEndian(at, 2))) / 32768.0F;
     }},
    {"U16_LE", 2,
     [](const unsigned char* at) {
         return (static_cast<float>(littleEndian(at, 2)) - 32768.0F) / 32768.0F;
     }},
    {"S32_LE", 4,
     [](const unsigned char* at) {
         // Divided in double so that a 32-bit value keeps its precision until the single rounding
         // to float.
         return static_cast<float>(
             static_cast<double>(static_cast<std::int32_t>(littleEndian(at, 4))) / 2147483648.0);
     }},
    {"FLOAT_LE", 4,
     [](const unsigned char* at) {
         const std::uint32_t bits = littleEndian(at, 4);
         float value = 0;
         // memcpy reinterprets the IEEE bits without breaking aliasing rules.
         std::memcpy(&value, &bits, sizeof value);
         return value;
     }},
};

const SampleReader& readerFor(std::string_view alsaFormat) {
    for (const SampleReader& reader : kReaders) {
        if (reader.alsaFormat == alsaFormat) {
            return reader;
        }
    }
    // Thrown for any format missing from kReaders.
    throw std::invalid_argument("no reader for the format " + std::string(alsaFormat));
}

}  // namespace

ForcedFormatCapture::ForcedFormatCapture(const fs::path& folder, const DeviceFormat& format)
    : recording_(folder / "card.raw"), format_(format) {
    // Called only for its throw, so an unsupported format fails before any file is written or any
    // variable is set.
    readerFor(format.alsaFormat);
    const fs::path config = folder / "asound.conf";
    {
        std::ofstream out(config);
        // A period_frames of 0 is written as it is; the plugin takes 0 to mean any period.
        out << "pcm_type." << kPcmName << " { lib \"" << VESPRILL_FORCED_PCM_PLUGIN << "\" }\n"
            << "pcm." << kPcmName << " {\n"
            << "    type " << kPcmName << "\n"
            << "    file \"" << recording_.string() << "\"\n"
            << "    format \"" << format.alsaFormat << "\"\n"
            << "    channels " << format.channels << "\n"
            << "    rate " << format.rate << "\n"
            << "    period_frames " << format.periodFrames << "\n"
            << "}\n";
        // Checked inside the block, before the stream closes.
        if (!out) {
            throw std::runtime_error("cannot write " + config.string());
        }
    }
    // Remembered so that the destructor can restore the caller's driver.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) {
        previousDriver_ = driver;
        hadDriver_ = true;
    }
    // Read when the device opens: ALSA's configuration is ours alone, and SDL opens the
    // card by name, whatever the channels.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    setenv("AUDIODEV", kPcmName, 1);
    // Acquired only once all three variables are set.
    device_ = AudioDevice::acquire();
}

ForcedFormatCapture::~ForcedFormatCapture() {
    // Released before the environment is restored. After finish() it does nothing.
    device_.reset();
    unsetenv("AUDIODEV");
    unsetenv("ALSA_CONFIG_PATH");
    if (hadDriver_) {
        setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

std::string ForcedFormatCapture::agreed() const {
    // The plugin writes this file at hw_params. Until then the result is an empty string.
    std::ifstream in(recording_.string() + ".params");
    std::string line;
    std::getline(in, line);
    return line;
}

std::uintmax_t ForcedFormatCapture::bytesGiven() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(recording_, error);
    // Returns 0 before the card has created the file, and on any error.
    return error ? 0 : size;
}

int ForcedFormatCapture::periodMilliseconds() const {
    std::istringstream fields(agreed());
    std::string format;
    int channels = 0;
    int rate = 0;
    int period = 0;
    fields >> format >> channels >> rate >> period;
    // With 4096-frame periods at 48000 Hz, 1000 × 4096 / 48000 rounds to 85 ms. An unreadable line
    // leaves rate at 0 and gives 0.
    return rate > 0 ? static_cast<int>(std::lround(1000.0 * period / rate)) : 0;
}

void ForcedFormatCapture::finish() {
    // Counted before the reset for the same reason as in DiskCapture::finish().
    const long holders = device_.use_count();
    // Closing the device stops SDL's thread, and with it the card, once every period it was
    // given has gone to the file.
    device_.reset();
    if (holders != 1) {
        throw std::logic_error("a player still holds the audio device");
    }
    std::ifstream in(recording_, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    const SampleReader& reader = readerFor(format_.alsaFormat);
    // A trailing partial sample is dropped.
    const std::size_t count = bytes.size() / static_cast<std::size_t>(reader.bytes);
    samples_.clear();
    samples_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples_.push_back(reader.read(bytes.data() + i * static_cast<std::size_t>(reader.bytes)));
    }
}

double ForcedFormatCapture::sampleStep() const {
    const int bytes = readerFor(format_.alsaFormat).bytes;
    // For 8-bit formats this gives 1/128 and for 16-bit formats 1/32768. Four-byte formats are
    // finer than the mixer, so their rounding counts as 0.
    return bytes > 2 ? 0.0 : 1.0 / static_cast<double>(1 << (8 * bytes - 1));
}

std::int64_t ForcedFormatCapture::frames(int milliseconds) const {
    // Widened to 64 bits before multiplying, as in DiskCapture::frames().
    return std::int64_t{format_.rate} * milliseconds / 1000;
}

std::int64_t ForcedFormatCapture::firstSound(std::int64_t from, double threshold) const {
    const auto length = static_cast<std::int64_t>(samples_.size()) / format_.channels;
    // Positions are frames of the recording itself, with no lead offset; a negative from starts at
    // 0.
    for (std::int64_t frame = std::max<std::int64_t>(0, from); frame < length; ++frame) {
        for (int c = 0; c < format_.channels; ++c) {
            const auto at = static_cast<std::size_t>(frame * format_.channels + c);
            // The threshold is on the full scale of the readers, so it is compared directly.
            if (std::fabs(samples_[at]) > threshold) {
                return frame;
            }
        }
    }
    return -1;
}

}  // namespace vesprill
