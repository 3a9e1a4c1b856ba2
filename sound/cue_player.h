// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

namespace vesprill {

class Playback;

// One sound file, played by name from the current directory. The kind of player follows the
// name's extension: ".wav" waveform audio, ".mid" or ".midi" a MIDI sequence.
class CuePlayer {
  public:
    explicit CuePlayer(std::string fileName);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Throws std::runtime_error "FILE: the media system's description of the failure", or for
    // music a SoundFontError that names the soundfont instead.
    void open();
    // These report nothing: a player that is not open, or a command the mixer refuses,
    // leaves the program running without that sound.
    void stop();
    void rewind();
    void play();
    // The loudness in percent of the sound as recorded, kept for the player's next opening
    // too; 100 until set.
    void setLevel(int percent);
    void close();

    bool isOpen() const { return playback_ != nullptr; }

  private:
    std::string fileName_;
    std::unique_ptr<Playback> playback_;
    int level_ = 100;
};

}  // namespace vesprill
