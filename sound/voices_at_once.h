// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sound/key_voices.h"

namespace vesprill {

// The most voices a FluidSynth synthesizer rendering at sampleRate can have sounding at once
// while its player plays the standard MIDI file smf once, on presets that keys describes.
// Each note's voices count from its note-on until the note has ended, no sooner than the
// synthesizer's shortest note, and its release has run out, with a margin for the blocks the
// synthesizer renders in and its player's timing. A note never ended sounds to the end.
//
// Nothing when no bound is known: a file the player may read otherwise, time in SMPTE
// frames, a port, the sustain or sostenuto pedal held, mono mode, a non-registered parameter
// (which can set any generator), or a release some modulator may lengthen.
std::optional<int> mostVoicesAtOnce(const std::vector<std::uint8_t>& smf, const KeyVoices& keys,
                                    double sampleRate);

}  // namespace vesprill
