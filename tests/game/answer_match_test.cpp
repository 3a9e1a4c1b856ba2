// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/answer_match.h"

#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

// Two spellings of one character, each given as UTF-8, with a name that is printed when the pair
// fails.
struct Pair {
    const char* name;
    std::string one;
    std::string other;
};

// Each pair as the character-set mappings give it, in a phrase as a player would meet it.
const Pair kPairs[] = {
    {"wave dash and full-width tilde", "\u301C", "\uFF5E"},
    {"double vertical line and parallel to", "\u2016", "\u2225"},
    {"minus sign and full-width hyphen-minus", "\u2212", "\uFF0D"},
    {"cent sign and full-width cent sign", "\u00A2", "\uFFE0"},
    {"pound sign and full-width pound sign", "\u00A3", "\uFFE1"},
    {"not sign and full-width not sign", "\u00AC", "\uFFE2"},
};

TEST(AnswerMatchTest, EachPairIsOneCharacterWhicheverIsTypedAndWhicheverIsWritten) {
    for (const Pair& pair : kPairs) {
        // The pair's character sits between other text, so the fold is checked in the middle of a
        // phrase.
        const std::string phrase = "10時" + pair.one + "12時";
        const std::string typed = "10時" + pair.other + "12時";
        EXPECT_TRUE(answerMatches(typed, phrase)) << pair.name;
        EXPECT_TRUE(answerMatches(phrase, typed)) << pair.name;
        EXPECT_TRUE(answerMatches(phrase, phrase)) << pair.name;
        // Each side is folded character by character: ＿ written as "other other" matches "one
        // other".
        EXPECT_TRUE(answerMatches(pair.other + pair.other, pair.one + pair.other)) << pair.name;
        // One character for one: neither doubled nor dropped, and never the other pairs'.
        EXPECT_FALSE(answerMatches("10時" + pair.other + pair.other + "12時", phrase)) << pair.name;
        // Dropping the character entirely is never forgiven.
        EXPECT_FALSE(answerMatches("10時12時", phrase)) << pair.name;
        for (const Pair& another : kPairs) {
            // Compared by address, so each pair skips only itself. Every other pair's character
            // must then fail in both directions.
            if (&another != &pair) {
                EXPECT_FALSE(answerMatches(another.other, pair.one)) << pair.name;
                EXPECT_FALSE(answerMatches(another.one, pair.other)) << pair.name;
            }
        }
    }
}

TEST(AnswerMatchTest, EverythingElseIsComparedExactly) {
    struct Case {
        const char* rule;
        std::string answer;
        std::string phrase;
        bool matches;
    };
    // Only the six pairs are folded. Width, case, the long vowel mark, blanks and length are all
    // compared byte for byte.
    const Case cases[] = {
        {"the same", "冷蔵庫", "冷蔵庫", true},
        {"both empty", "", "", true},
        {"half-width tilde is not the wave dash", "~", "\u301C", false},
        {"ASCII hyphen is not the minus sign", "-", "\u2212", false},
        {"long vowel mark is not the minus sign", "ー", "\u2212", false},
        {"half-width question mark", "ご機嫌はいかが?", "ご機嫌はいかが？", false},
        {"width", "ABC", "ＡＢＣ", false},
        {"case", "abc", "ABC", false},
        {"a trailing blank", "テレビ ", "テレビ", false},
        {"a character short", "テレ", "テレビ", false},
        {"a character over", "テレビビ", "テレビ", false},
        {"an empty answer", "", "テレビ", false},
        {"the same bytes are the same answer, even ill-formed", "\xFF", "\xFF", true},
        {"ill-formed bytes match nothing once a pair is folded", "\uFF5E\xFF", "\u301C\xFF", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(answerMatches(c.answer, c.phrase), c.matches) << c.rule;
    }
}

}  // namespace
}  // namespace vesprill
