// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/miss_hint.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace vesprill {

namespace {

// Decoded into code points, so every position below counts characters rather than bytes or UTF-16
// units; a surrogate pair counts as one.
std::vector<UChar32> codePoints(const std::string& utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    std::vector<UChar32> points;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        points.push_back(text.char32At(i));
    }
    return points;
}

// Gives the code points in [from, to) back as UTF-8. When from equals to, the result is an empty
// string.
std::string utf8(const std::vector<UChar32>& points, std::size_t from, std::size_t to) {
    icu::UnicodeString text;
    for (std::size_t i = from; i < to; ++i) {
        text.append(points[i]);
    }
    std::string out;
    text.toUTF8String(out);
    return out;
}

// The four-iterator mismatch stops at the end of the shorter sequence, so "abc" against "ab" gives
// 2.
std::size_t commonPrefix(const std::vector<UChar32>& a, const std::vector<UChar32>& b) {
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<std::size_t>(left - a.begin());
}

// A character as the player sees one: a code point with the marks that fold into it, such as
// the half-width voicing marks after ｶ (ｶﾞ is one ガ once both are in NFKC).
std::size_t characterEnd(const std::vector<UChar32>& points, std::size_t at) {
    // ﾞ (U+FF9E) and ﾟ (U+FF9F) are named by value. For ｶﾞ, which is U+FF76 then U+FF9E, the end
    // moves past the mark, so the two code points make one character.
    std::size_t end = at + 1;
    while (end < points.size() && (points[end] == 0xFF9E || points[end] == 0xFF9F ||
                                   u_getCombiningClass(points[end]) != 0 ||
                                   u_charType(points[end]) == U_NON_SPACING_MARK)) {
        ++end;
    }
    return end;
}

// Neutral width counts as half-width, along with narrow and half-width. So ASCII "?" gives true
// and the full-width "？" (U+FF1F) gives false.
bool isHalfWidth(UChar32 cp) {
    const auto width =
        static_cast<UEastAsianWidth>(u_getIntPropertyValue(cp, UCHAR_EAST_ASIAN_WIDTH));
    return width == U_EA_HALFWIDTH || width == U_EA_NARROW || width == U_EA_NEUTRAL;
}

// 「x」は全角の「y」です
std::string widthLine(const std::string& x, bool halfWidth, const std::string& y) {
    // The half-width flag describes y, the phrase's character, not the text's.
    std::string line = "「";
    line += x;
    line += "」は";
    line += halfWidth ? "半角" : "全角";
    line += "の「";
    line += y;
    line += "」です";
    return line;
}

std::string widthHint(const std::string& text, const std::string& phrase) {
    const std::vector<UChar32> entered = codePoints(text);
    const std::vector<UChar32> shown = codePoints(phrase);
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < entered.size() && j < shown.size()) {
        const std::size_t iEnd = characterEnd(entered, i);
        const std::size_t jEnd = characterEnd(shown, j);
        const std::string x = utf8(entered, i, iEnd);
        const std::string y = utf8(shown, j, jEnd);
        if (x != y) {
            return widthLine(x, isHalfWidth(shown[j]), y);
        }
        // Both sides advance by a whole character, so ｶﾞ against ガ compares as one pair of
        // strings. For "?" against "？", x and y differ at once and U+FF1F is not half-width,
        // giving 「?」は全角の「？」です. If the loop ends with the phrase used up, the line after it names
        // an empty phrase run and says 全角.
        i = iEnd;
        j = jEnd;
    }
    // Equal as far as the shorter goes: the rest of the longer is what differs.
    return widthLine(utf8(entered, i, entered.size()), j < shown.size() && isHalfWidth(shown[j]),
                     utf8(shown, j, shown.size()));
}

std::string candidateHint(const std::string& text, const std::string& phrase) {
    const std::vector<UChar32> entered = codePoints(text);
    const std::vector<UChar32> shown = codePoints(phrase);
    // Example: 記者です against 汽車です gives prefix 0 and suffix 2, which leaves 記者 and 汽車. The suffix
    // is bounded by what is left after the prefix on both sides, so あ against ああ gives the runs ""
    // and あ, and the ranges never overlap.
    const std::size_t prefix = commonPrefix(entered, shown);
    std::size_t suffix = 0;
    while (suffix < entered.size() - prefix && suffix < shown.size() - prefix &&
           entered[entered.size() - 1 - suffix] == shown[shown.size() - 1 - suffix]) {
        ++suffix;
    }
    return "「" + utf8(entered, prefix, entered.size() - suffix) + "」ではなく「" +
           utf8(shown, prefix, shown.size() - suffix) + "」（読みは同じです）";
}

// Counts plain code points, not the grouped characters of widthHint. あいう against あえう gives prefix
// 1, hence 2 文字目. If the text is the start of the phrase, the count names the first character past
// the text.
std::string placeHint(const std::string& text, const std::string& phrase) {
    const std::size_t prefix = commonPrefix(codePoints(text), codePoints(phrase));
    return std::to_string(prefix + 1) + " 文字目がちがいます";
}

}  // namespace

std::string missHint(MissKind kind, const std::string& text, const std::string& phrase) {
    // Mistyped, and any value outside the four cases, leave the switch and get the position line.
    switch (kind) {
        case MissKind::WidthForms:
            return widthHint(text, phrase);
        case MissKind::Unconverted:
            return "変換されていません";
        case MissKind::WrongCandidate:
            return candidateHint(text, phrase);
        case MissKind::Mistyped:
            break;
    }
    return placeHint(text, phrase);
}

}  // namespace vesprill
