#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/audio_device.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace vesprill {

// The mixer's one music stream, rendered by a single FluidSynth synthesizer with the
// soundfont loaded once. Each start of a piece gets a fresh sequence player on that synth,
// which costs next to nothing and always begins at the first tick; the soundfont stays.
//
// Like the mixer's own music, the stream is process-wide: whoever starts a piece displaces
// the one before, and pause, resume and halt act on whatever is playing.
class MusicStream {
  public:
    // Throws std::runtime_error with the reason when the soundfont cannot be loaded.
    static std::shared_ptr<MusicStream> acquire(std::shared_ptr<AudioDevice> device);

    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Plays the standard MIDI file in bytes once, from its start, on behalf of owner.
    void start(const std::vector<std::uint8_t>& bytes, const void* owner);
    void pause();
    void resume();
    // Silences the piece at once and forgets it.
    void halt();
    // Halts the piece if owner started it.
    void release(const void* owner);

    // A piece has been started and not halted; one that has played to its end still counts.
    bool active() const;
    bool paused() const;

    // How many times this process has loaded the soundfont.
    static int soundFontLoads();

    // How long the last start or halt held the lock the audio thread renders under: the
    // longest the next buffer could have waited for it. Read by the benchmark.
    std::chrono::nanoseconds lastCommandHold() const;

  private:
    explicit MusicStream(std::shared_ptr<AudioDevice> device);
    static void mix(void* self, std::uint8_t* stream, int length);
    void dropPlayer();
    void alignClock();

    std::shared_ptr<AudioDevice> device_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    // Held by the audio thread while it renders, and by any command that changes the player.
    mutable std::mutex mutex_;
    fluid_player_t* player_ = nullptr;
    const void* owner_ = nullptr;
    bool paused_ = false;
    // The synth's float stereo goes straight into a 16-bit stereo device; any other device
    // gets it converted by SDL.
    bool convert_ = false;
    std::vector<float> rendered_;
    std::vector<float> discard_;
    // Frames the synth has rendered since it was made, which is the player's clock.
    std::uint64_t synthFrames_ = 0;
    std::atomic<std::int64_t> lastHoldNanoseconds_{0};
};

}  // namespace vesprill
