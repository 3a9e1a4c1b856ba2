// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SDL_RWops;

namespace vesprill {

// A sound file's bytes, read whole. SDL forgets why a file could not be opened ("Couldn't
// open ...", and Mix_LoadWAV only says its source is null), so the file is read here, where
// the system's own reason can still be had.
class SoundFile {
  public:
    // Throws std::runtime_error "NAME: reason" when the file cannot be read.
    explicit SoundFile(std::string name);
    // Bytes already in memory, under the name they are reported by.
    SoundFile(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    std::size_t size() const { return bytes_.size(); }
    std::uint8_t byteAt(std::size_t offset) const { return bytes_.at(offset); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    bool startsWith(std::string_view magic) const;
    bool hasAt(std::size_t offset, std::string_view magic) const;
    // The RIFF WAVE header, which the mixer's loader takes from there.
    bool isRiffWave() const;
    // The header of a standard MIDI file and the start of its first track. FluidSynth reads
    // the body only when it plays, so a file that is plainly not MIDI is caught here.
    bool isStandardMidi() const;
    // A fresh read-only view over the bytes; the file must outlive it.
    SDL_RWops* open() const;

  private:
    std::uint32_t bigEndian(std::size_t offset, int bytes) const;

    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace vesprill
