// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/music_stream.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "sound/midi_programs.h"

namespace vesprill {

namespace {

// The gain the mixer gave its own FluidSynth music at full volume, so the music sounds as
// loud as it always has against the voice and the chime.
constexpr double kGain = 1.2;
// How long a halted piece takes to die away in the synth after its reset: about 0.19 s at
// 44.1 kHz.
constexpr int kDrainFrames = 8192;

// The frames rendered at a time: the device's buffer, as the mixer asks for it.
constexpr int kRenderFrames = AudioDevice::kBufferFrames;

}  // namespace

// Takes the stream's lock for the commands that change the player, and keeps the longest
// stretch it was held for the benchmark.
class MusicStream::Hold {
  public:
    explicit Hold(MusicStream& stream) : stream_(stream) {}
    ~Hold() { stream_.lastHoldNanoseconds_ = longest_.count(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    void lock() {
        stream_.mutex_.lock();
        since_ = std::chrono::steady_clock::now();
    }
    void unlock() {
        longest_ = std::max(longest_, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now() - since_));
        stream_.mutex_.unlock();
    }

  private:
    MusicStream& stream_;
    std::chrono::steady_clock::time_point since_;
    std::chrono::nanoseconds longest_{0};
};

std::shared_ptr<MusicStream> MusicStream::acquire(const std::string& soundFont) {
    static std::weak_ptr<MusicStream> current;
    if (auto stream = current.lock()) {
        if (stream->soundFontPath_ != soundFont) {
            throw std::logic_error("the music stream plays " + stream->soundFontPath_ + ", not " +
                                   soundFont);
        }
        return stream;
    }
    std::shared_ptr<MusicStream> stream(new MusicStream(AudioDevice::acquire(), soundFont));
    current = stream;
    return stream;
}

MusicStream::MusicStream(std::shared_ptr<AudioDevice> device, std::string soundFont)
    : device_(std::move(device)),
      soundFontPath_(std::move(soundFont)),
      rendered_(static_cast<std::size_t>(kRenderFrames) * 2),
      drained_(static_cast<std::size_t>(kDrainFrames) * 2) {
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        throw std::runtime_error("FluidSynth could not be set up");
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", device_->frequency());
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setint(settings_, "synth.polyphony", kVoices);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        delete_fluid_settings(settings_);
        throw std::runtime_error("FluidSynth could not be set up");
    }
    try {
        soundFont_.emplace(synth_, settings_, soundFontPath_);
    } catch (...) {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw;
    }
    Mix_HookMusic(&MusicStream::mix, this);
}

MusicStream::~MusicStream() {
    // Mix_HookMusic waits for a mix in progress, so nothing renders once it returns.
    Mix_HookMusic(nullptr, nullptr);
    if (player_ != nullptr) {
        delete_fluid_player(player_);
    }
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

bool MusicStream::prepare(const std::vector<std::uint8_t>& bytes) {
    // The audio thread renders the synth only while a player is there, and players are made
    // on this thread alone.
    if (active()) {
        return false;
    }
    // Program 0, where every channel starts and what a missing program falls back to, is
    // among those the piece chooses.
    soundFont_->cover(programsChosenBy(bytes));
    return true;
}

void MusicStream::start(const std::vector<std::uint8_t>& bytes, const void* owner) {
    Hold hold(*this);
    dropPlayer(nullptr, hold);
    // A piece that was not prepared: the synth is left alone until the new player starts.
    soundFont_->cover(programsChosenBy(bytes));
    fluid_player_t* player = nullptr;
    {
        std::lock_guard locked(hold);
        player = new_fluid_player(synth_);
    }
    if (player == nullptr) {
        return;
    }
    // A player that is not playing reads nothing of its file list when it is ticked, so the
    // file is copied in while the audio thread renders.
    const bool added = fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_OK;
    std::lock_guard locked(hold);
    // Starting resets the player's clock to the synth's, so the piece begins at the next
    // block rendered, and at the same point of the synth's blocks on every start.
    if (!added || fluid_player_play(player) == FLUID_FAILED) {
        delete_fluid_player(player);
        return;
    }
    player_ = player;
    owner_ = owner;
    paused_ = false;
    device_->wake();
}

void MusicStream::pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void MusicStream::resume() {
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    device_->wake();
}

void MusicStream::setLevel(int percent) {
    gain_.store(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0F,
                std::memory_order_relaxed);
}

void MusicStream::halt() {
    Hold hold(*this);
    dropPlayer(nullptr, hold);
}

void MusicStream::release(const void* owner) {
    Hold hold(*this);
    dropPlayer(owner, hold);
}

bool MusicStream::active() const {
    std::lock_guard lock(mutex_);
    return player_ != nullptr;
}

bool MusicStream::paused() const {
    std::lock_guard lock(mutex_);
    return player_ != nullptr && paused_;
}

std::chrono::nanoseconds MusicStream::lastCommandHold() const {
    return std::chrono::nanoseconds(lastHoldNanoseconds_.load());
}

void MusicStream::dropPlayer(const void* owner, Hold& hold) {
    {
        std::lock_guard locked(hold);
        if (player_ == nullptr || (owner != nullptr && owner != owner_)) {
            return;
        }
        delete_fluid_player(player_);
        player_ = nullptr;
        owner_ = nullptr;
        paused_ = false;
        // Before the next buffer is rendered: notes the player left sounding would otherwise
        // be heard after the halt has returned.
        fluid_synth_all_sounds_off(synth_, -1);
    }
    // With no player the audio thread leaves the synth alone until the next start, which
    // comes from this thread, so the rest is done without the lock. Programs, controllers
    // and effects go back to their defaults, and what the old piece left in the synth is
    // rendered away unheard: the next piece then starts as the first one did.
    fluid_synth_system_reset(synth_);
    float* drained = drained_.data();
    fluid_synth_write_float(synth_, kDrainFrames, drained, 0, 2, drained, 1, 2);
}

void MusicStream::mix(void* self, std::uint8_t* stream, int length) {
    auto* music = static_cast<MusicStream*>(self);
    std::lock_guard lock(music->mutex_);
    // The mixer hands over silence; a stream with nothing playing leaves it so.
    if (music->player_ == nullptr || music->paused_) {
        return;
    }
    // A rest in the piece is silent too, but the device must not rest through it: the
    // piece's clock goes on only as it is rendered.
    if (fluid_player_get_status(music->player_) == FLUID_PLAYER_PLAYING) {
        music->device_->noteSounding();
    }
    // Rendered as float and rounded here rather than by the synth's 16-bit writer, which
    // dithers from a running table: the same piece then sounds sample for sample the same on
    // every start, as it did from a synthesizer of its own. A buffer larger than the one
    // asked for is rendered in parts.
    // Times 1 leaves every sample as it was.
    const float gain = music->gain_.load(std::memory_order_relaxed);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int frames = length / static_cast<int>(2 * sizeof(std::int16_t));
    float* rendered = music->rendered_.data();
    for (int done = 0; done < frames;) {
        const int part = std::min(frames - done, kRenderFrames);
        fluid_synth_write_float(music->synth_, part, rendered, 0, 2, rendered, 1, 2);
        for (std::size_t i = 0; i < static_cast<std::size_t>(part) * 2; ++i) {
            *out++ = static_cast<std::int16_t>(
                std::lrint(std::clamp(rendered[i], -1.0F, 1.0F) * gain * 32767.0F));
        }
        done += part;
    }
}

}  // namespace vesprill
