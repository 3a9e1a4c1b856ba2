// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace vesprill {

// A fresh temporary folder holding copies of the default sound files, made the current
// folder for its lifetime, since the players look for their files there.
class SoundFolder {
  public:
    SoundFolder();
    ~SoundFolder();
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void put(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The bytes of one of the default sound files.
std::string defaultSound(const std::string& name);

// A standard MIDI file of one track, 480 ticks a beat, around the track's events (which end
// with the end-of-track event); the track must be under 256 bytes.
std::string oneTrackMidi(const std::string& events);

}  // namespace vesprill
