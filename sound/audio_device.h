#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vesprill {

// The mixer's one audio device. SDL_mixer keeps its state process-wide, so the device is too:
// the first player to open brings it up and the last one to close takes it down again.
class AudioDevice {
  public:
    // Frames per buffer asked of the device: small, so a cue is heard within a few
    // milliseconds of its command.
    static constexpr int kBufferFrames = 512;

    // Throws std::runtime_error with SDL's description when no device can be opened.
    static std::shared_ptr<AudioDevice> acquire();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // What the device gave, which need not be what was asked for.
    int frequency() const { return frequency_; }
    // An SDL_AudioFormat value.
    std::uint16_t format() const { return format_; }
    int channels() const { return channels_; }

    // A mixing channel for one cue alone, so that restarting the cue never layers it.
    int claimChannel();
    void releaseChannel(int channel);

  private:
    AudioDevice();

    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int channels_ = 0;
    std::vector<bool> claimed_;
};

}  // namespace vesprill
