// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/audio_device.h"
#include "sound/sound_font_stack.h"

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace vesprill {

// The mixer's one music stream, rendered by a single FluidSynth synthesizer with the
// soundfont loaded into it once, the presets of each piece prepared added as it needs them.
// Each start of a piece gets a fresh sequence player on that synth, which costs next to
// nothing and always begins at the first tick; the soundfont stays.
//
// Like the mixer's own music, the stream is process-wide: whoever starts a piece displaces
// the one before, and pause, resume and halt act on whatever is playing. Its commands come
// from one thread; the audio thread renders.
class MusicStream {
  public:
    // Debian's General MIDI soundfont, from the package timgm6mb-soundfont.
    static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // The game's piece has at most 41 notes sounding at once; a player's own piece that
    // wants more has FluidSynth take the voices of its oldest, quietest notes.
    static constexpr int kVoices = 64;

    // The stream there is, or a new one playing the soundfont at path soundFont. Throws
    // std::logic_error when the stream there is plays another soundfont, std::runtime_error
    // when the audio device cannot be opened or FluidSynth cannot be set up.
    static std::shared_ptr<MusicStream> acquire(const std::string& soundFont = kSoundFont);

    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Loads the presets the standard MIDI file in bytes can choose, so that starting it loads
    // nothing. Throws SoundFontError when the soundfont cannot be loaded. Loading stalls the
    // synthesizer, whatever lock it is under, so while a piece plays this loads nothing and
    // says so: the start of the piece in bytes loads what it needs.
    [[nodiscard]] bool prepare(const std::vector<std::uint8_t>& bytes);
    // Plays the standard MIDI file in bytes once, from its start, on behalf of owner.
    void start(const std::vector<std::uint8_t>& bytes, const void* owner);
    void pause();
    void resume();
    // The loudness in percent of the piece as rendered, from the next buffer on; 100 is the
    // synthesizer's own output sample for sample.
    void setLevel(int percent);
    // Silences the piece at once and forgets it.
    void halt();
    // Halts the piece if owner started it.
    void release(const void* owner);

    // A piece has been started and not halted; one that has played to its end still counts.
    bool active() const;
    bool paused() const;

    // The longest the last start or halt held the lock the audio thread renders under at a
    // stretch: the longest the next buffer could have waited for it. Kept for the benchmark,
    // as nothing outside the stream can see the lock.
    std::chrono::nanoseconds lastCommandHold() const;

  private:
    class Hold;

    MusicStream(std::shared_ptr<AudioDevice> device, std::string soundFont);
    static void mix(void* self, std::uint8_t* stream, int length);
    // Halts the piece if owner started it, or whatever plays when owner is null.
    void dropPlayer(const void* owner, Hold& hold);

    std::shared_ptr<AudioDevice> device_;
    std::string soundFontPath_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::optional<SoundFontStack> soundFont_;
    // Held by the audio thread while it renders. FluidSynth ticks every sequence player it
    // has made from within that rendering, through a list it keeps without a lock of its own,
    // so making, starting and deleting a player take this lock too; nothing else does.
    mutable std::mutex mutex_;
    fluid_player_t* player_ = nullptr;
    const void* owner_ = nullptr;
    bool paused_ = false;
    // Made with the stream, so that the audio thread allocates nothing.
    std::vector<float> rendered_;
    std::vector<float> drained_;
    // Read by the audio thread at every buffer, so changed without the render lock.
    std::atomic<float> gain_{1.0F};
    std::atomic<std::int64_t> lastHoldNanoseconds_{0};
};

}  // namespace vesprill
