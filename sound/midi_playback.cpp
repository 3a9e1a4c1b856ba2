// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/midi_playback.h"

#include <stdexcept>
#include <utility>

#include "sound/music_stream.h"

namespace vesprill {

MidiPlayback::MidiPlayback(SoundFile file) : file_(std::move(file)) {
    if (!file_.isStandardMidi()) {
        throw std::runtime_error(file_.name() + ": not a standard MIDI file");
    }
    try {
        stream_ = MusicStream::acquire();
        // With a piece playing, its start loads what it needs instead.
        static_cast<void>(stream_->prepare(file_.bytes()));
    } catch (const SoundFontError&) {
        throw;  // not this file's fault: the message names the soundfont
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file_.name() + ": " + error.what());
    }
}

MidiPlayback::~MidiPlayback() {
    stream_->release(this);
}

void MidiPlayback::stop() {
    stream_->pause();
}

void MidiPlayback::rewind() {
    stream_->halt();
}

void MidiPlayback::setLevel(int percent) {
    stream_->setLevel(percent);
}

void MidiPlayback::play() {
    // Paused music still counts as playing, and so does music that has played to its end:
    // only a rewind brings it back to the start. Every start is a fresh sequence player on
    // the one synthesizer, so it begins at the first tick without reloading anything.
    if (!stream_->active()) {
        stream_->start(file_.bytes(), this);
    } else if (stream_->paused()) {
        stream_->resume();
    }
}

}  // namespace vesprill
