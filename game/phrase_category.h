// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace vesprill {

// Indexes the phrase bank, the banner pictures and the start commands alike.
enum PhraseCategory : int {
    StandardWords = 0,
    Conversation = 1,
    LoveLines = 2,
    // The player's own phrases from phrases.txt, offered only when that file is there.
    OwnWords = 3,
    // The phrases the player's records show them slowest on, offered once there are enough.
    WeakestWords = 4,
};

// The sets built in, which are always there.
inline constexpr int kCategoryCount = 3;
// With the sets made of lists: the player's own and their weakest phrases.
inline constexpr int kAllCategoryCount = 5;

// Each set's name, as the 開始 menu and the records give it.
inline constexpr const char* kPhraseSetNames[kAllCategoryCount] = {
    "標準単語", "会話文", "ＬＯＶＥ文", "自分の単語", "苦手な単語"};

}  // namespace vesprill
