// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace vesprill {

// Katakana turned into the hiragana of the same sound, as a dictionary's readings are shown to
// the player: ヴ to ゔ, the small ヵ and ヶ to ゕ and ゖ, the iteration marks ヽ and ヾ to ゝ and
// ゞ. The prolonged sound mark, the katakana that have no hiragana (ヷ to ヺ, the half-width forms)
// and everything else stay as they are. UTF-8 in and out.
std::string katakanaToHiragana(std::string_view text);

}  // namespace vesprill
