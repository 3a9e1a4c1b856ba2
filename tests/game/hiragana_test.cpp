// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hiragana.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

TEST(HiraganaTest, TurnsEachKatakanaWithAHiraganaAndLeavesTheRest) {
    struct Case {
        const char* katakana;
        const char* hiragana;
    };
    const Case cases[] = {
        {"レイゾウコ", "れいぞうこ"},
        // The ends of the range: the small a, the small ke.
        {"ァアヶヵ", "ぁあゖゕ"},
        {"ヴァイオリン", "ゔぁいおりん"},
        {"ヽヾ", "ゝゞ"},
        // The prolonged sound mark and the middle dot belong to both.
        {"タワー・ツリー", "たわー・つりー"},
        // No hiragana for these.
        {"ヷヸヹヺ", "ヷヸヹヺ"},
        {"ﾃﾚﾋﾞ", "ﾃﾚﾋﾞ"},
        {"すでにひらがな、漢字、？…。ABC 𠮷", "すでにひらがな、漢字、？…。ABC 𠮷"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(katakanaToHiragana(c.katakana), c.hiragana) << c.katakana;
    }
}

}  // namespace
}  // namespace vesprill
