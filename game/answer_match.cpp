// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer_match.h"

#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <utility>

namespace vesprill {

namespace {

// Pairs of what a player reads as one character: the second is compared as the first.
constexpr std::array<std::pair<UChar32, UChar32>, 6> kSameCharacters = {{
    {0x301C, 0xFF5E},  // 〜 ～
    {0x2016, 0x2225},  // ‖ ∥
    {0x2212, 0xFF0D},  // − －
    {0x00A2, 0xFFE0},  // ¢ ￠
    {0x00A3, 0xFFE1},  // £ ￡
    {0x00AC, 0xFFE2},  // ¬ ￢
}};

UChar32 pairedAs(UChar32 c) {
    for (const auto& [first, second] : kSameCharacters) {
        if (c == second) {
            return first;
        }
    }
    return c;
}

}  // namespace

bool answerMatches(std::string_view answer, std::string_view phrase) {
    if (answer == phrase) {
        return true;
    }
    const auto* a = reinterpret_cast<const std::uint8_t*>(answer.data());
    const auto* p = reinterpret_cast<const std::uint8_t*>(phrase.data());
    const auto aLength = static_cast<std::int32_t>(answer.size());
    const auto pLength = static_cast<std::int32_t>(phrase.size());
    std::int32_t i = 0;
    std::int32_t j = 0;
    while (i < aLength && j < pLength) {
        UChar32 ca = 0;
        UChar32 cp = 0;
        U8_NEXT(a, i, aLength, ca);
        U8_NEXT(p, j, pLength, cp);
        // Ill-formed bytes (negative) match nothing, not even each other.
        if (ca < 0 || cp < 0 || pairedAs(ca) != pairedAs(cp)) {
            return false;
        }
    }
    return i == aLength && j == pLength;
}

}  // namespace vesprill
