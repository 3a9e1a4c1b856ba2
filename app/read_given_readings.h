// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

#include "game/given_readings.h"

namespace vesprill {

class PhraseBank;

// The readings given for phrases now: the built-in sets' (from the filled bank) and those of
// the player's phrases.txt at ownPhraseFile, as the own set's game would read it. A file that
// is missing or cannot be used gives none of its own: its phrases then go without, or to
// MeCab, and the own set's item reports the fault when chosen.
GivenReadings readGivenReadings(const PhraseBank& bank, const std::filesystem::path& ownPhraseFile);

}  // namespace vesprill
