// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sound/midi_programs.h"

namespace vesprill {

// A SoundFont 2 file cut down, in memory, to the presets of some programs in every bank, the
// instruments those presets use and the samples of those instruments. What is kept is kept
// byte for byte and renumbered where it points into the rest. Each sample takes in the 46
// points after it, which FluidSynth plays as the sample's end when it loads a sample on its
// own, and 46 silent points follow: a part loaded whole sounds as the samples did when
// FluidSynth loaded them one by one.
//
// Gives nothing when the file cannot be read or holds what the cut does not follow: chunks out
// of their order, 24-bit or compressed samples, samples in ROM, an index out of range, a loop
// outside its sample. The file is then to be loaded as it stands, for FluidSynth to judge.
std::optional<std::vector<std::uint8_t>> soundFontSubset(const std::string& path,
                                                         const ProgramSet& programs);

}  // namespace vesprill
