// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/weakest_phrases.h"

namespace vesprill {

class PhraseBank;

// The readings of the built-in sets' phrases, from the bank once it has been filled, for
// ranking the records. The readings the player gave in phrases.txt are the other half of what
// the game was given; a lookup over both can take this one's place where it is made.
ReadingLookup builtInReadingLookup(const PhraseBank& bank);

}  // namespace vesprill
