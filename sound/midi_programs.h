// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

namespace vesprill {

// Program numbers, 0 to 127, as a MIDI program change gives them.
using ProgramSet = std::bitset<128>;

// The programs a standard MIDI file can have the synthesizer choose: those of its program
// changes, and program 0, which every channel starts on and falls back to. A file this cannot
// follow to the end of every track gives every program, so that nothing it plays goes
// missing.
ProgramSet programsChosenBy(const std::vector<std::uint8_t>& smf);

}  // namespace vesprill
