// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/music_stream.h"

#include <SDL2/SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "sound/midi_programs.h"
#include "sound/sound_font_subset.h"
#include "sound/voices_at_once.h"

namespace vesprill {

namespace {

// The gain the mixer gave its own FluidSynth music at full volume, so the music sounds as
// loud as it always has against the voice and the chime.
constexpr double kGain = 1.2;
// How long a halted piece takes to die away in the synth after its reset: about 0.19 s at
// 44.1 kHz.
constexpr int kDrainFrames = 8192;

// FluidSynth's default. A voice, with the 64 entries of the event queue made for it, takes
// some 10 KB, so 256 of them take 2.4 MB more than 16; but with too few voices, notes are cut
// short to free theirs.
constexpr int kMostVoices = 256;
// Never fewer: the event queue, sized by the voices, also carries the synthesizer's resets.
constexpr int kFewestVoices = 16;

std::atomic<int> soundFontLoadCount{0};

int voicesFor(const std::vector<std::uint8_t>& piece, const std::optional<KeyVoices>& keys,
              double sampleRate) {
    const std::optional<int> most =
        keys ? mostVoicesAtOnce(piece, *keys, sampleRate) : std::nullopt;
    return std::clamp(most.value_or(kMostVoices), kFewestVoices, kMostVoices);
}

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

std::shared_ptr<MusicStream> MusicStream::acquire(std::shared_ptr<AudioDevice> device,
                                                  const std::vector<std::uint8_t>& firstPiece,
                                                  const std::string& soundFont) {
    static std::weak_ptr<MusicStream> current;
    if (auto stream = current.lock()) {
        return stream;
    }
    std::shared_ptr<MusicStream> stream(new MusicStream(std::move(device), soundFont, firstPiece));
    current = stream;
    return stream;
}

int MusicStream::soundFontLoads() {
    return soundFontLoadCount.load();
}

int MusicStream::polyphony() const {
    return polyphony_.load();
}

MusicStream::MusicStream(std::shared_ptr<AudioDevice> device, const std::string& soundFont,
                         const std::vector<std::uint8_t>& firstPiece)
    : device_(std::move(device)),
      converter_(device_->format(), device_->channels(), AudioDevice::kBufferFrames),
      rendered_(static_cast<std::size_t>(converter_.maxFrames()) * 2),
      drained_(static_cast<std::size_t>(kDrainFrames) * 2) {
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        throw std::runtime_error("FluidSynth could not be set up");
    }
    // The voices are made with the synthesizer, so the first piece's part is cut first: its
    // zones tell how many a note can start. The part then loads as it is.
    const ProgramSet programs = programsChosenBy(firstPiece);
    std::optional<SoundFontSubset> part = soundFontSubset(soundFont, programs);
    polyphony_ = voicesFor(firstPiece, part ? std::optional<KeyVoices>(part->voices) : std::nullopt,
                           device_->frequency());
    fittedPiece_ = firstPiece;
    fluid_settings_setnum(settings_, "synth.sample-rate", device_->frequency());
    fluid_settings_setnum(settings_, "synth.gain", kGain);
    fluid_settings_setint(settings_, "synth.polyphony", polyphony_);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        delete_fluid_settings(settings_);
        throw std::runtime_error("FluidSynth could not be set up");
    }
    try {
        // Program 0, where every channel starts and what a missing program falls back to, is
        // among those the piece chooses.
        soundFont_.emplace(synth_, settings_, soundFont);
        soundFont_->cover(programs, std::move(part));
    } catch (...) {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        throw;
    }
    ++soundFontLoadCount;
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

void MusicStream::prepare(const std::vector<std::uint8_t>& bytes) {
    const ProgramSet programs = programsChosenBy(bytes);
    std::unique_lock lock(mutex_);
    // While a piece plays the audio thread renders the synth, and the presets are added
    // under its lock; voices are added only when nothing plays, so that the mixer's own share
    // of them is not made on the audio thread: the piece's start adds them then.
    if (player_ != nullptr) {
        soundFont_->cover(programs);
        return;
    }
    // With no piece the audio thread leaves the synth alone.
    lock.unlock();
    soundFont_->cover(programs);
    fitVoicesTo(bytes);
}

void MusicStream::fitVoicesTo(const std::vector<std::uint8_t>& bytes) {
    if (bytes == fittedPiece_) {
        return;
    }
    const int needed = voicesFor(bytes, soundFont_->voices(), device_->frequency());
    if (needed > polyphony_) {
        fluid_synth_set_polyphony(synth_, needed);
        polyphony_ = needed;
        // The mixer takes its new voices as it next renders: here, a block unheard, rather
        // than in the audio thread.
        float* drained = drained_.data();
        fluid_synth_write_float(synth_, 64, drained, 0, 2, drained, 1, 2);
    }
    fittedPiece_ = bytes;
}

void MusicStream::start(const std::vector<std::uint8_t>& bytes, const void* owner) {
    Hold hold(*this);
    dropPlayer(nullptr, hold);
    // A piece that was not prepared: the synth is left alone until the new player starts.
    soundFont_->cover(programsChosenBy(bytes));
    fitVoicesTo(bytes);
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
    SampleConverter& converter = music->converter_;
    const int frames = length / converter.frameBytes();
    // Rendered as float and rounded by the converter rather than by the synth's 16-bit
    // writer, which dithers from a running table: the same piece then sounds sample for
    // sample the same on every start, as it did from a synthesizer of its own. A device
    // buffer larger than the one asked for is rendered in parts.
    for (int done = 0; done < frames;) {
        const int part = std::min(frames - done, converter.maxFrames());
        float* rendered = music->rendered_.data();
        fluid_synth_write_float(music->synth_, part, rendered, 0, 2, rendered, 1, 2);
        converter.convert(rendered, part,
                          stream + static_cast<std::ptrdiff_t>(done) * converter.frameBytes());
        done += part;
    }
}

}  // namespace vesprill
