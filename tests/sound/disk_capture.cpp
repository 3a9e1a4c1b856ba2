// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/sound/disk_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <thread>

namespace vesprill {

// Both variables are set before AudioDevice::acquire(), so that a device it opens picks up the
// disk driver and this file rather than whatever driver the environment already names.
DiskCapture::DiskCapture(std::filesystem::path file) : file_(std::move(file)) {
    // Read by SDL when the device opens; the program itself never sets them.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    // The disk device takes the mixer's own 16-bit stereo as it is.
    device_ = AudioDevice::acquire();
    // Kept in a member because finish() releases device_, and frames() and frequency() are still
    // needed afterwards.
    frequency_ = device_->frequency();
    // 16-bit stereo is two channels of two bytes. Every frame computation derives its channel
    // count from this, for example 4 / 2 = 2.
    frameBytes_ = 4;
    // The hook only starts counting once the device is already open. The frames written before
    // this call are in the file but not in mixed_, and finish() recovers them as lead_.
    Mix_SetPostMix(&DiskCapture::countFrames, this);
}

DiskCapture::~DiskCapture() {
    if (device_) {
        // If finish() already ran, device_ is empty and the hook is already unhooked.
        Mix_SetPostMix(nullptr, nullptr);
    }
    unsetenv("SDL_DISKAUDIOFILE");
}

// Runs on SDL's mixing thread, which is why mixed_ is atomic. length is in bytes, so a 4096-byte
// buffer adds 1024 frames.
void DiskCapture::countFrames(void* self, std::uint8_t*, int length) {
    auto* capture = static_cast<DiskCapture*>(self);
    capture->mixed_ += length / capture->frameBytes_;
}

std::int64_t DiskCapture::mark() const {
    // Safe to read from the test thread while the mixing thread keeps adding to it.
    return mixed_.load();
}

void DiskCapture::waitMilliseconds(int milliseconds) const {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::int64_t DiskCapture::frames(int milliseconds) const {
    // Widened to 64 bits before multiplying. For example, 44100 Hz × 300 ms = 13 230 000, and
    // dividing by 1000 gives 13 230 frames.
    return std::int64_t{frequency_} * milliseconds / 1000;
}

void DiskCapture::finish() {
    // Counted before the reset. If another holder keeps the device open, dropping ours does not
    // close it, and the file may still be growing.
    const long holders = device_.use_count();
    // Closing the device stops its thread after every mixed buffer has been written, so
    // the count is complete once it returns.
    device_.reset();
    // Unhooked before the throw below, so the mixer never calls countFrames on a capture that has
    // gone.
    Mix_SetPostMix(nullptr, nullptr);
    if (holders != 1) {
        throw std::logic_error("a player still holds the audio device");
    }
    std::ifstream in(file_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    // The file holds native 16-bit samples; a trailing odd byte is dropped.
    samples_.resize(bytes.size() / 2);
    std::memcpy(samples_.data(), bytes.data(), samples_.size() * 2);
    // The file has every frame the device wrote, while mixed_ has only those after the hook. With
    // 10 000 frames on disk and 9 000 counted, lead_ is 1000, and each query adds it to turn
    // mark() positions into file frames. It is clamped at 0.
    lead_ = std::max<std::int64_t>(0, length() - mixed_.load());
}

std::int64_t DiskCapture::length() const {
    // Counts frames, not samples.
    return static_cast<std::int64_t>(samples_.size()) / (frameBytes_ / 2);
}

double DiskCapture::peak(std::int64_t from, std::int64_t to) const {
    const int channels = frameBytes_ / 2;
    // Shifted into file frames and clamped to the recording, so a range past either end shrinks,
    // and an empty range gives 0.
    from = std::clamp<std::int64_t>(from + lead_, 0, length());
    to = std::clamp<std::int64_t>(to + lead_, 0, length());
    int loudest = 0;
    for (std::int64_t i = from * channels; i < to * channels; ++i) {
        loudest = std::max(loudest, std::abs(int{samples_[static_cast<std::size_t>(i)]}));
    }
    // Dividing by 32768 makes -32768 read as exactly 1.
    return loudest / 32768.0;
}

std::int64_t DiskCapture::firstSound(std::int64_t from, double threshold) const {
    const int channels = frameBytes_ / 2;
    // With kSilence, 1/2000 × 32768 truncates to 16, so a sample must exceed 16 in magnitude.
    const int level = static_cast<int>(threshold * 32768);
    for (std::int64_t frame = std::max<std::int64_t>(0, from + lead_); frame < length(); ++frame) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(int{samples_[static_cast<std::size_t>(frame * channels + c)]}) > level) {
                // Handed back in mark() terms by taking lead_ off again.
                return frame - lead_;
            }
        }
    }
    return -1;
}

std::int64_t DiskCapture::find(const std::vector<std::int16_t>& samples, std::int64_t at,
                               std::int64_t window) const {
    const int channels = frameBytes_ / 2;
    // Only starts within at ± window where all count frames fit inside the recording are tried.
    // The first exact match is returned.
    const auto count = static_cast<std::int64_t>(samples.size()) / channels;
    for (std::int64_t start = std::max<std::int64_t>(0, at + lead_ - window);
         start <= at + lead_ + window && start + count <= length(); ++start) {
        if (std::equal(samples.begin(), samples.end(),
                       samples_.begin() + static_cast<std::ptrdiff_t>(start * channels))) {
            return start - lead_;
        }
    }
    return -1;
}

double DiskCapture::closestMismatch(const std::vector<std::int16_t>& samples, std::int64_t at,
                                    std::int64_t window) const {
    const int channels = frameBytes_ / 2;
    const auto count = static_cast<std::int64_t>(samples.size()) / channels;
    // The sum of squares of the sought samples is the denominator of the returned ratio.
    double energy = 0;
    for (const std::int16_t sample : samples) {
        energy += static_cast<double>(sample) * sample;
    }
    double best = std::numeric_limits<double>::infinity();
    for (std::int64_t start = std::max<std::int64_t>(0, at + lead_ - window);
         start <= at + lead_ + window && start + count <= length(); ++start) {
        double error = 0;
        // Stops adding once error reaches best, because this start can no longer win, and std::min
        // then keeps the old best.
        for (std::size_t i = 0; i < samples.size() && error < best; ++i) {
            const double difference =
                static_cast<double>(samples_[static_cast<std::size_t>(start * channels) + i]) -
                samples[i];
            error += difference * difference;
        }
        best = std::min(best, error);
    }
    // Gives infinity for all-zero samples, and also when no start fits, since best stays infinite.
    return energy > 0 ? std::sqrt(best / energy) : std::numeric_limits<double>::infinity();
}

std::int64_t DiskCapture::lastSound(std::int64_t from, std::int64_t to, double threshold) const {
    const int channels = frameBytes_ / 2;
    const int level = static_cast<int>(threshold * 32768);
    from = std::clamp<std::int64_t>(from + lead_, 0, length());
    // Scans backwards from just before to, so the first loud frame met is the last one in the
    // range.
    for (std::int64_t frame = std::clamp<std::int64_t>(to + lead_, 0, length()) - 1; frame >= from;
         --frame) {
        for (int c = 0; c < channels; ++c) {
            if (std::abs(int{samples_[static_cast<std::size_t>(frame * channels + c)]}) > level) {
                return frame - lead_;
            }
        }
    }
    return -1;
}

std::vector<std::int16_t> DiskCapture::excerpt(std::int64_t from, std::int64_t frames) const {
    const int channels = frameBytes_ / 2;
    from = std::clamp<std::int64_t>(from + lead_, 0, length());
    // The excerpt comes out shorter than frames when it runs past the end of the recording.
    const std::int64_t to = std::min(length(), from + frames);
    return {samples_.begin() + static_cast<std::ptrdiff_t>(from * channels),
            samples_.begin() + static_cast<std::ptrdiff_t>(to * channels)};
}

std::vector<std::int16_t> deviceSamples(const char* wavFile) {
    // SDL_mixer converts the chunk to the open mixer's output format, so the samples come out as
    // the device takes them. The mixer must already be open.
    Mix_Chunk* chunk = Mix_LoadWAV(wavFile);
    if (chunk == nullptr) {
        throw std::runtime_error(Mix_GetError());
    }
    std::vector<std::int16_t> samples(chunk->alen / 2);
    std::memcpy(samples.data(), chunk->abuf, samples.size() * 2);
    // The samples are copied out first, because abuf belongs to the chunk.
    Mix_FreeChunk(chunk);
    return samples;
}

}  // namespace vesprill
