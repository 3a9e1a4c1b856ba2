// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long after a correct answer's Enter the chime's first samples leave the mixer, and how
// long after the count-in's end the music's do. The players, deck and controller are the
// program's own; the device is SDL's disk driver, which takes buffers at the pace of a real
// sound card. Run from anywhere: it plays the default sounds.
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/cue_deck.h"
#include "game/game_controller.h"
#include "game/game_display.h"
#include "game/game_texts.h"
#include "game/phrase_bank.h"
#include "game/sound_switches.h"
#include "sound/audio_device.h"
#include "sound/cue_player.h"
#include "tests/sound/quiet_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using vesprill::GameController;

// Stamps the end of the first mixed buffer that carries sound once armed.
struct SoundWatch {
    std::atomic<bool> armed{false};
    std::atomic<Clock::rep> heard{0};
    std::atomic<int> bufferFrames{0};
    int frameBytes = 4;

    static void postMix(void* self, Uint8* stream, int length) {
        auto* watch = static_cast<SoundWatch*>(self);
        watch->bufferFrames = length / watch->frameBytes;
        if (!watch->armed) {
            return;
        }
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        if (std::any_of(samples, samples + length / 2, [](Sint16 s) { return s != 0; })) {
            watch->heard = Clock::now().time_since_epoch().count();
            watch->armed = false;
        }
    }

    // Milliseconds from now until sound, after command() has run.
    template <typename Command>
    double measure(Command command, double* handlerMs) {
        heard = 0;
        armed = true;
        const auto start = Clock::now();
        command();
        *handlerMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        while (armed) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const Clock::time_point at{Clock::duration{heard.load()}};
        return std::chrono::duration<double, std::milli>(at - start).count();
    }
};

struct Figures {
    std::vector<double> latency;
    std::vector<double> handler;
};

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

void print(const char* what, const Figures& figures) {
    std::printf(
        "%-34s n=%-3zu latency ms: median %6.2f  p90 %6.2f  max %6.2f   "
        "handler ms: median %5.2f  max %5.2f\n",
        what, figures.latency.size(), percentile(figures.latency, 0.5),
        percentile(figures.latency, 0.9),
        *std::max_element(figures.latency.begin(), figures.latency.end()),
        percentile(figures.handler, 0.5),
        *std::max_element(figures.handler.begin(), figures.handler.end()));
}

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path capture = fs::temp_directory_path() / "vesprill-cue-latency.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    fs::current_path(VESPRILL_SOUNDS_DIR);

    vesprill::QuietWindow window;
    vesprill::PhraseBank bank;
    bank.seed(1);
    bank.fill();
    vesprill::CueDeck deck;
    deck.finishOpening();
    const auto device = vesprill::AudioDevice::acquire();
    SoundWatch watch;
    watch.frameBytes = 4;
    Mix_SetPostMix(&SoundWatch::postMix, &watch);
    GameController controller(window, deck, window, bank);
    auto endCountIn = [&] {
        for (int tick = 0; tick < vesprill::kCountInSeconds; ++tick) {
            controller.countInTick();
        }
    };

    Figures toMusic;
    window.voice = false;
    for (int game = 0; game < 10; ++game) {
        controller.startGame(0);
        sleepMs(150);
        double handler = 0;
        toMusic.latency.push_back(watch.measure(endCountIn, &handler));
        toMusic.handler.push_back(handler);
        sleepMs(300);
        controller.endTyping();
    }

    Figures toChime;
    window.music = false;
    window.voice = true;
    controller.startGame(0);
    endCountIn();
    // Switching the voice off and on silences the count-in voice.
    window.voice = false;
    controller.voiceSwitched();
    window.voice = true;
    controller.voiceSwitched();
    for (int answer = 0; answer < 40; ++answer) {
        sleepMs(400 + 7 * (answer % 5));  // past the chime, at shifting phases of the buffer
        window.answer = controller.phraseLine();
        double handler = 0;
        toChime.latency.push_back(
            watch.measure([&] { controller.submitAnswer(vesprill::kEnterKey); }, &handler));
        toChime.handler.push_back(handler);
    }

    // As the program does between cues: the device rests once it has been quiet a while, and
    // the chime has to bring it back.
    Figures rested;
    std::atomic<bool> quiet{false};
    device->setQuietHandler([&quiet] { quiet = true; });
    for (int answer = 0; answer < 20; ++answer) {
        quiet = false;
        while (!quiet) {
            sleepMs(10);
        }
        device->rest();
        sleepMs(50 + 7 * (answer % 5));
        window.answer = controller.phraseLine();
        double handler = 0;
        rested.latency.push_back(
            watch.measure([&] { controller.submitAnswer(vesprill::kEnterKey); }, &handler));
        rested.handler.push_back(handler);
    }
    device->setQuietHandler(nullptr);
    Mix_SetPostMix(nullptr, nullptr);

    std::printf(
        "device: %s, %d Hz, mixed in 16-bit stereo; buffer asked %d frames, "
        "given %d frames (%.1f ms)\n",
        "SDL disk driver", device->frequency(), vesprill::AudioDevice::kBufferFrames,
        watch.bufferFrames.load(), 1000.0 * watch.bufferFrames.load() / device->frequency());
    print("Enter (submitAnswer) to chime", toChime);
    print("Enter to chime, device resting", rested);
    print("count-in end (countInTick) to music", toMusic);
    std::printf(
        "latency: from the command to the end of the first mixed buffer carrying the "
        "cue; the device then takes that buffer\n");
    fs::remove(capture);
    return 0;
}
