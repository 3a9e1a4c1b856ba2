// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vesprill {

// As many phrases as the records window lists.
inline constexpr std::size_t kMisconvertedPhraseCount = 10;

// One text the player wrote for a phrase, the right kana but the wrong candidate, and how
// often.
struct WrittenInstead {
    std::string text;
    int times = 0;
};

// A phrase missed by choosing the wrong candidate, with what was written instead, most often
// first.
struct MisconvertedPhrase {
    std::string phrase;
    std::vector<WrittenInstead> written;
    int times = 0;  // all of them
};

// One phrase and one text written for it, as often as the records hold it.
struct MisconversionCount {
    std::string phrase;
    std::string written;
    int times = 0;
};

// The phrases most often missed so, most first; a tie goes by the phrases' order, as do the
// texts of one phrase that were written equally often, so the same records always list alike.
std::vector<MisconvertedPhrase> misconvertedPhrases(const std::vector<MisconversionCount>& counts,
                                                    std::size_t count = kMisconvertedPhraseCount);

}  // namespace vesprill
