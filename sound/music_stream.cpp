#include "sound/music_stream.h"

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace vesprill {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The gain the mixer gave its own FluidSynth music at full volume, so the music sounds as
// loud as it always has against the voice and the chime.
constexpr double kGain = 1.2;

std::atomic<int> soundFontLoadCount{0};

// Declared after the lock guard, so it stops the clock just before the lock is let go.
class HoldTimer {
  public:
    explicit HoldTimer(std::atomic<std::int64_t>& result)
        : result_(result), start_(std::chrono::steady_clock::now()) {}
    ~HoldTimer() {
        result_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now() - start_)
                      .count();
    }
    HoldTimer(const HoldTimer&) = delete;
    HoldTimer& operator=(const HoldTimer&) = delete;

  private:
    std::atomic<std::int64_t>& result_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

std::shared_ptr<MusicStream> MusicStream::acquire(std::shared_ptr<AudioDevice> device) {
    static std::weak_ptr<MusicStream> current;
    if (auto stream = current.lock()) {
        return stream;
    }
    std::shared_ptr<MusicStream> stream(new MusicStream(std::move(device)));
    current = stream;
    return stream;
}

int MusicStream::soundFontLoads() {
    return soundFontLoadCount.load();
}

MusicStream::MusicStream(std::shared_ptr<AudioDevice> device) : device_(std::move(device)) {
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        throw std::runtime_error("FluidSynth could not be set up");
    }
    fluid_settings_setnum(settings_, "synth.sample-rate", device_->frequency());
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    // Only the samples of the instruments a piece chooses are read into memory, when it
    // chooses them: a few hundred kilobytes of the soundfont's six megabytes for our music.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        delete_fluid_settings(settings_);
        throw std::runtime_error("FluidSynth could not be set up");
    }
    ++soundFontLoadCount;
    if (fluid_synth_sfload(synth_, kSoundFont, 1) == FLUID_FAILED) {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw std::runtime_error(std::string("cannot load the soundfont ") + kSoundFont);
    }
    convert_ = device_->format() != AUDIO_S16SYS || device_->channels() != 2;
    Mix_HookMusic(&MusicStream::mix, this);
}

MusicStream::~MusicStream() {
    // Mix_HookMusic waits for a mix in progress, so nothing renders once it returns.
    Mix_HookMusic(nullptr, nullptr);
    dropPlayer();
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void MusicStream::start(const std::vector<std::uint8_t>& bytes, const void* owner) {
    std::lock_guard lock(mutex_);
    const HoldTimer timer(lastHoldNanoseconds_);
    dropPlayer();
    alignClock();
    fluid_player_t* player = new_fluid_player(synth_);
    if (player == nullptr) {
        return;
    }
    if (fluid_player_add_mem(player, bytes.data(), bytes.size()) == FLUID_FAILED ||
        fluid_player_play(player) == FLUID_FAILED) {
        delete_fluid_player(player);
        return;
    }
    player_ = player;
    owner_ = owner;
    paused_ = false;
}

void MusicStream::pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void MusicStream::resume() {
    std::lock_guard lock(mutex_);
    paused_ = false;
}

void MusicStream::halt() {
    std::lock_guard lock(mutex_);
    const HoldTimer timer(lastHoldNanoseconds_);
    dropPlayer();
}

void MusicStream::release(const void* owner) {
    std::lock_guard lock(mutex_);
    if (owner_ == owner) {
        dropPlayer();
    }
}

std::chrono::nanoseconds MusicStream::lastCommandHold() const {
    return std::chrono::nanoseconds(lastHoldNanoseconds_.load());
}

bool MusicStream::active() const {
    std::lock_guard lock(mutex_);
    return player_ != nullptr;
}

bool MusicStream::paused() const {
    std::lock_guard lock(mutex_);
    return player_ != nullptr && paused_;
}

void MusicStream::alignClock() {
    // The sequence player times its events in whole milliseconds counted from the synth's
    // first sample, and acts on them at the synth's 64-frame blocks. A piece started at a
    // sample count that is not a whole number of milliseconds would have its notes fall into
    // other blocks than on the first start; so the synth is run on, silent, to the next
    // count that is both.
    const unsigned rate = static_cast<unsigned>(device_->frequency());
    const unsigned millisecond = rate / std::gcd(rate, 1000u);
    const unsigned period = std::lcm(millisecond, 64u);
    const unsigned missing = period - static_cast<unsigned>(synthFrames_ % period);
    if (missing == period) {
        return;
    }
    discard_.resize(static_cast<std::size_t>(missing) * 2);
    fluid_synth_write_float(synth_, static_cast<int>(missing), discard_.data(), 0, 2,
                            discard_.data(), 1, 2);
    synthFrames_ += missing;
}

void MusicStream::dropPlayer() {
    if (player_ == nullptr) {
        return;
    }
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    owner_ = nullptr;
    paused_ = false;
    // Notes the player left sounding would otherwise ring on into the next piece.
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_system_reset(synth_);
}

void MusicStream::mix(void* self, std::uint8_t* stream, int length) {
    auto* music = static_cast<MusicStream*>(self);
    std::lock_guard lock(music->mutex_);
    // The mixer hands over silence; a stream with nothing playing leaves it so.
    if (music->player_ == nullptr || music->paused_) {
        return;
    }
    const AudioDevice& device = *music->device_;
    const int frameBytes = SDL_AUDIO_BITSIZE(device.format()) / 8 * device.channels();
    const int frames = length / frameBytes;
    // Rendered as float and rounded here rather than by the synth's 16-bit writer, which
    // dithers from a running table: the same piece then sounds sample for sample the same
    // on every start, as it did from a synthesizer of its own.
    std::vector<float>& rendered = music->rendered_;
    rendered.resize(static_cast<std::size_t>(frames) * 2 * 2);
    fluid_synth_write_float(music->synth_, frames, rendered.data(), 0, 2, rendered.data(), 1, 2);
    music->synthFrames_ += static_cast<std::uint64_t>(frames);
    if (!music->convert_) {
        auto* out = reinterpret_cast<std::int16_t*>(stream);
        for (int i = 0; i < frames * 2; ++i) {
            const float sample = std::clamp(rendered[static_cast<std::size_t>(i)], -1.0f, 1.0f);
            out[i] = static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
        }
        return;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 2, device.frequency(), device.format(),
                          static_cast<Uint8>(device.channels()), device.frequency()) < 0) {
        return;
    }
    cvt.len = frames * 2 * static_cast<int>(sizeof(float));
    rendered.resize(static_cast<std::size_t>(frames) * 2 * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = reinterpret_cast<Uint8*>(rendered.data());
    if (SDL_ConvertAudio(&cvt) == 0) {
        std::memcpy(stream, cvt.buf, static_cast<std::size_t>(std::min(cvt.len_cvt, length)));
    }
}

}  // namespace vesprill
