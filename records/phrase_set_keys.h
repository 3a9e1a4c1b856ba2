// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vesprill {

// How the records file names each phrase set: words of its own, not the menu's, so that
// the file reads the same whatever the menu says.
const char* phraseSetKey(int category);
// -1 for a key this program does not know.
int categoryOfPhraseSetKey(std::string_view key);
// The menu's name of the set a key names, or the key itself when it is not known.
std::string phraseSetNameOfKey(std::string_view key);

}  // namespace vesprill
