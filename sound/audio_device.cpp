// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace vesprill {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kFrameBytes = kOutputChannels * 2;

// Drivers that mix on SDL's own audio thread, which then simply waits for the lock. The
// others (PipeWire, JACK) mix on the sound server's real-time thread, which must not wait.
constexpr std::array<std::string_view, 6> kRestingDrivers = {"pulseaudio", "alsa", "dsp",
                                                             "sndio",      "disk", "dummy"};

bool driverCanRest() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::find(kRestingDrivers.begin(), kRestingDrivers.end(),
                                          std::string_view(driver)) != kRestingDrivers.end();
}

// SDL_mixer keeps the id of the device it opened to itself; it is the one device playing.
SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
            return id;
        }
    }
    return 0;
}

std::string sdlError() {
    const char* text = SDL_GetError();
    return (text != nullptr && *text != '\0') ? text : "原因不明のエラー";
}

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::acquire() {
    static std::weak_ptr<AudioDevice> current;
    if (auto device = current.lock()) {
        return device;
    }
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    current = device;
    return device;
}

AudioDevice::AudioDevice() {
    // SDL's audio brings up its event queue, whose handlers would otherwise turn SIGINT and
    // SIGTERM into a quit event that nothing here reads: the program could then not be
    // ended by a terminal or by the session ending, short of SIGKILL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(sdlError());
    }
    // The mixer works in 16-bit stereo whatever the device takes, and SDL converts what it
    // mixes; only the rate is the device's own, so that nothing is resampled.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        const std::string reason = sdlError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_QuerySpec(&frequency_, nullptr, nullptr);
    claimed_.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), false);
    deviceId_ = mixerDevice();
    canRest_ = deviceId_ != 0 && driverCanRest();
    Mix_RegisterEffect(MIX_CHANNEL_POST, &AudioDevice::watchOutput, nullptr, this);
}

AudioDevice::~AudioDevice() {
    if (resting_) {
        SDL_UnlockAudioDevice(deviceId_);
    }
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &AudioDevice::watchOutput);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioDevice::claimChannel() {
    for (std::size_t channel = 0; channel < claimed_.size(); ++channel) {
        if (!claimed_[channel]) {
            claimed_[channel] = true;
            return static_cast<int>(channel);
        }
    }
    claimed_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(claimed_.size()));
    return static_cast<int>(claimed_.size()) - 1;
}

void AudioDevice::releaseChannel(int channel) {
    if (channel >= 0 && static_cast<std::size_t>(channel) < claimed_.size()) {
        Mix_HaltChannel(channel);
        claimed_[static_cast<std::size_t>(channel)] = false;
    }
}

void AudioDevice::setChannelLevel(int channel, int percent) {
    const int volume = (MIX_MAX_VOLUME * std::clamp(percent, 0, 100) + 50) / 100;
    betweenBuffers([channel, volume] { Mix_Volume(channel, volume); });
}

void AudioDevice::pauseChannel(int channel) {
    // Without the lock, a buffer being mixed as the pause came could still carry the sound.
    betweenBuffers([channel] { Mix_Pause(channel); });
}

void AudioDevice::betweenBuffers(const std::function<void()>& change) {
    // The device's lock is held already while it rests, and may be taken again.
    if (deviceId_ != 0) {
        SDL_LockAudioDevice(deviceId_);
    }
    change();
    if (deviceId_ != 0) {
        SDL_UnlockAudioDevice(deviceId_);
    }
}

void AudioDevice::setQuietHandler(std::function<void()> handler) {
    if (!canRest_) {
        return;
    }
    SDL_LockAudioDevice(deviceId_);
    quietHandler_ = std::move(handler);
    SDL_UnlockAudioDevice(deviceId_);
}

void AudioDevice::rest() {
    if (!canRest_ || resting_) {
        return;
    }
    SDL_LockAudioDevice(deviceId_);
    if (quietSince_ != wakes_.load()) {
        SDL_UnlockAudioDevice(deviceId_);
        return;
    }
    resting_ = true;
}

void AudioDevice::wake() {
    ++wakes_;
    if (resting_) {
        resting_ = false;
        SDL_UnlockAudioDevice(deviceId_);
    }
}

void AudioDevice::watchOutput(int, void* stream, int length, void* self) {
    auto& device = *static_cast<AudioDevice*>(self);
    const std::uint64_t wakes = device.wakes_.load();
    if (wakes != device.watchedWakes_) {
        device.watchedWakes_ = wakes;
        device.quietFrames_ = 0;
        device.quietReported_ = false;
    }
    bool sounding = std::exchange(device.soundingThisBuffer_, false);
    for (int channel = 0; channel < Mix_AllocateChannels(-1) && !sounding; ++channel) {
        sounding = Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
    }
    // 16-bit signed samples, so silence is zero bytes, whatever the device makes of it.
    const auto* bytes = static_cast<const std::uint8_t*>(stream);
    sounding =
        sounding || std::any_of(bytes, bytes + length, [](std::uint8_t b) { return b != 0; });
    if (sounding) {
        device.quietFrames_ = 0;
        return;
    }
    device.quietFrames_ += length / kFrameBytes;
    // A spell that began before anyone listened is reported once someone does.
    if (!device.quietReported_ && device.quietHandler_ &&
        device.quietFrames_ >= std::int64_t{device.frequency_} * kQuietMilliseconds / 1000) {
        device.quietReported_ = true;
        device.quietSince_ = wakes;
        device.quietHandler_();
    }
}

}  // namespace vesprill
