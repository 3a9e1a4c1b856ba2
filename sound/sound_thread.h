// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

struct SDL_Thread;

namespace vesprill {

// A thread for work that calls into SDL. SDL keeps some state per thread (its error text)
// and frees it when a thread of its own ends; a thread it did not make would leave it behind.
class SoundThread {
  public:
    explicit SoundThread(std::function<void()> work);
    // Waits for the work to end.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Waits for the work to end; then does nothing more.
    void join();

  private:
    static int run(void* self);

    std::function<void()> work_;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace vesprill
