// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cue_deck.h"

#include <cstdlib>
#include <future>
#include <memory>
#include <utility>

#include "sound/audio_device.h"

namespace vesprill {

CueDeck::CueDeck() : countInVoice("321go.wav"), chime("next word.wav"), music("リズム.mid") {}

CueDeck::~CueDeck() {
    opener_.reset();
}

namespace {

// With no bus address given, libdbus may start a session bus of its own for whoever asks
// first.
bool sessionBusMayBeStarted() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address == nullptr || *address == '\0';
}

}  // namespace

void CueDeck::beginOpening() {
    // SDL's audio connects to the session bus as it starts, and so does Qt's accessibility
    // bridge while the window is built. Where libdbus would start a session bus for each, two
    // such starts at once could leave both threads waiting on each other: the window is then
    // built only once the audio device is open. A desktop session names its bus, and there
    // the two connect side by side.
    const bool waitForDevice = sessionBusMayBeStarted();
    // The thread keeps the promise: this call may return before the device is open.
    auto deviceOpen = std::make_shared<std::promise<void>>();
    std::future<void> opened = deviceOpen->get_future();
    opener_.emplace([this, deviceOpen] {
        std::shared_ptr<AudioDevice> device;
        try {
            device = AudioDevice::acquire();
        } catch (...) {
            // Opening the first player meets the same failure and reports it.
        }
        deviceOpen->set_value();
        openAll();
    });
    if (waitForDevice) {
        opened.wait();
    }
}

void CueDeck::finishOpening() {
    if (opener_) {
        opener_.reset();
    } else {
        openAll();
    }
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void CueDeck::restWhenQuiet(std::function<void(std::function<void()>)> post) {
    // A report that arrives after the device has closed finds nothing to rest.
    const std::weak_ptr<AudioDevice> device = AudioDevice::acquire();
    device.lock()->setQuietHandler([post = std::move(post), device] {
        post([device] {
            if (const auto open = device.lock()) {
                open->rest();
            }
        });
    });
}

void CueDeck::openAll() {
    failure_ = nullptr;
    try {
        for (CuePlayer* player : {&countInVoice, &chime, &music}) {
            player->open();
        }
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void CueDeck::setLevels(int effectsPercent, int musicPercent) {
    countInVoice.setLevel(effectsPercent);
    chime.setLevel(effectsPercent);
    music.setLevel(musicPercent);
}

void CueDeck::close() {
    music.close();
    chime.close();
    countInVoice.close();
}

CuePlayer& CueDeck::player(CueName cue) {
    switch (cue) {
        case CueName::CountInVoice:
            return countInVoice;
        case CueName::Chime:
            return chime;
        case CueName::Music:
            break;
    }
    return music;
}

}  // namespace vesprill
