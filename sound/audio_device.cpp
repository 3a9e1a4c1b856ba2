#include "sound/audio_device.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace vesprill {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;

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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(sdlError());
    }
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_ANY_CHANGE) != 0) {
        const std::string reason = sdlError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    claimed_.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), false);
}

AudioDevice::~AudioDevice() {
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

}  // namespace vesprill
