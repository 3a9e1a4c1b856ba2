// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vesprill {

// The mixer's one audio device. SDL_mixer keeps its state process-wide, so the device is too:
// the first player to open brings it up and the last one to close takes it down again.
//
// SDL's audio thread mixes a buffer every few milliseconds for as long as the device is open,
// silence included, and pausing the device does not stop it. A program left open for hours
// between games would wake the machine all that time, so the device can rest: once nothing
// has sounded for a while, the thread that gives the commands takes the device's lock and
// keeps it, which stops the audio thread where it stands, with every channel's and the
// music's place kept. The next command that sounds lets it go on at once, so the sound is
// mixed straight away rather than at the next buffer.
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

    // The rate the device gave, which need not be the one asked for. The mixer's samples are
    // always 16-bit signed stereo: SDL converts them to what the device takes.
    int frequency() const { return frequency_; }

    // A mixing channel for one cue alone, so that restarting the cue never layers it.
    int claimChannel();
    void releaseChannel(int channel);
    // The channel's loudness in percent of its sound as recorded, changed between two of the
    // mixer's buffers.
    void setChannelLevel(int channel, int percent);
    // Holds the channel's sound where it is: nothing more of it is mixed once this returns.
    void pauseChannel(int channel);

    // How long the output must have been silent, with nothing playing, before the device
    // offers to rest.
    static constexpr int kQuietMilliseconds = 1000;

    // Called on the audio thread, once for each quiet spell; it should have rest() called on
    // the thread that gives the commands, and return without waiting for that.
    void setQuietHandler(std::function<void()> handler);
    // On the commands' thread: stops the audio thread if nothing has been played since the
    // mixer last said it was quiet, and the driver runs the mixing on SDL's own thread.
    void rest();
    // On the commands' thread, after every command that may make sound.
    void wake();
    bool resting() const { return resting_; }
    // For the music, on the audio thread while it mixes: a piece is playing, even if this
    // buffer of it is silent.
    void noteSounding() { soundingThisBuffer_ = true; }

  private:
    AudioDevice();
    static void watchOutput(int channel, void* stream, int length, void* self);
    // Runs change between two of the mixer's buffers, for the mixer's settings that it reads
    // while it mixes and changes without a lock of its own.
    void betweenBuffers(const std::function<void()>& change);

    int frequency_ = 0;
    std::vector<bool> claimed_;

    // The SDL device the mixer opened.
    std::uint32_t deviceId_ = 0;
    bool canRest_ = false;
    bool resting_ = false;
    // Counts the commands that may sound; the mixer's quiet report names the count it saw.
    std::atomic<std::uint64_t> wakes_{1};
    // From here on, touched under the device's lock only.
    std::function<void()> quietHandler_;
    std::uint64_t quietSince_ = 0;
    std::uint64_t watchedWakes_ = 0;
    std::int64_t quietFrames_ = 0;
    bool quietReported_ = false;
    bool soundingThisBuffer_ = false;
};

}  // namespace vesprill
