// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/sound_thread.h"

#include <SDL2/SDL_thread.h>

#include <stdexcept>
#include <utility>

namespace vesprill {

SoundThread::SoundThread(std::function<void()> work) : work_(std::move(work)) {
    // The new thread may call run, and so work_, before this constructor returns; work_ is already
    // set by the member initializer by then, and this object is what run receives.
    thread_ = SDL_CreateThread(&SoundThread::run, "sound opener", this);
    if (thread_ == nullptr) {
        // SDL_GetError gives the text for the failed create; as the constructor throws, no
        // destructor runs, and no thread was made to wait for.
        throw std::runtime_error(SDL_GetError());
    }
}

SoundThread::~SoundThread() {
    join();
}

void SoundThread::join() {
    if (thread_ != nullptr) {
        SDL_WaitThread(thread_, nullptr);
        // Clearing the handle makes a later join, the destructor's among them, skip
        // SDL_WaitThread, which may be called only once for a thread.
        thread_ = nullptr;
    }
}

int SoundThread::run(void* self) {
    // The return value is the thread's status, which join never reads as it passes nullptr.
    static_cast<SoundThread*>(self)->work_();
    return 0;
}

}  // namespace vesprill
