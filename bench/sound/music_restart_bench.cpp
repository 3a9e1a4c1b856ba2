// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// How long restarting the music keeps the audio thread waiting. The game restarts the music
// (rewind, then play) at the end of every count-in, while the voice's last word is playing;
// the audio thread needs the music stream's lock for every buffer it mixes, so a long hold
// there is a late buffer. The device is SDL's disk driver, which takes buffers at the pace
// of a real sound card. Run from anywhere: it plays the default music.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "sound/audio_device.h"
#include "sound/cue_player.h"
#include "sound/music_stream.h"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

void print(const char* what, const std::vector<double>& values) {
    std::printf("%-36s n=%-4zu ms: median %6.3f  p90 %6.3f  max %6.3f\n", what, values.size(),
                percentile(values, 0.5), percentile(values, 0.9),
                *std::max_element(values.begin(), values.end()));
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const int restarts = argc > 1 ? std::atoi(argv[1]) : 200;
    const fs::path capture = fs::temp_directory_path() / "vesprill-music-restart.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    fs::current_path(VESPRILL_SOUNDS_DIR);

    vesprill::CuePlayer music("リズム.mid");
    music.open();
    const auto device = vesprill::AudioDevice::acquire();
    const auto stream = vesprill::MusicStream::acquire();

    std::vector<double> haltHold;
    std::vector<double> startHold;
    std::vector<double> command;
    // Restarts at shifting points of the piece and of the device's buffer, as the games do.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> gap(20, 400);
    music.play();
    for (int restart = 0; restart < restarts; ++restart) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gap(random)));
        const auto before = std::chrono::steady_clock::now();
        music.rewind();
        haltHold.push_back(Milliseconds(stream->lastCommandHold()).count());
        music.play();
        startHold.push_back(Milliseconds(stream->lastCommandHold()).count());
        command.push_back(Milliseconds(std::chrono::steady_clock::now() - before).count());
    }
    music.close();

    std::printf("device: SDL disk driver, %d Hz, buffer %d frames (%.1f ms)\n", device->frequency(),
                vesprill::AudioDevice::kBufferFrames,
                1000.0 * vesprill::AudioDevice::kBufferFrames / device->frequency());
    print("lock held by rewind (halt)", haltHold);
    print("lock held by play (start)", startHold);
    print("rewind + play on the caller's thread", command);
    std::printf(
        "held: from taking the music stream's lock to letting it go, the longest the audio "
        "thread's next buffer could wait\n");
    fs::remove(capture);
    return 0;
}
