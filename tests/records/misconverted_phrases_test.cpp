// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/misconverted_phrases.h"

#include <gtest/gtest.h>

namespace vesprill {
namespace {

// Each phrase as the list shows it: 汽車 ← 記者 ×3、帰社 ×1.
std::vector<std::string> lines(const std::vector<MisconvertedPhrase>& phrases) {
    std::vector<std::string> out;
    for (const MisconvertedPhrase& phrase : phrases) {
        std::string line = phrase.phrase + " " + std::to_string(phrase.times) + ":";
        for (const WrittenInstead& written : phrase.written) {
            line += " " + written.text + "×" + std::to_string(written.times);
        }
        out.push_back(line);
    }
    return out;
}

TEST(MisconvertedPhrasesTest, MostOftenFirstWithWhatWasWritten) {
    const std::vector<MisconversionCount> counts = {
        {"汽車", "帰社", 1}, {"汽車", "記者", 3}, {"暑い", "熱い", 2},
        {"暑い", "厚い", 2}, {"同棲", "同性", 4}, {"机", "", 0},
    };
    // Tied at four, in the phrases' order (of their UTF-8 bytes, as the store sorts them).
    EXPECT_EQ(lines(misconvertedPhrases(counts)),
              (std::vector<std::string>{"同棲 4: 同性×4", "暑い 4: 厚い×2 熱い×2",
                                        "汽車 4: 記者×3 帰社×1"}));
}

TEST(MisconvertedPhrasesTest, AtMostTheCountAsked) {
    std::vector<MisconversionCount> counts;
    counts.reserve(12);
    for (int i = 0; i < 12; ++i) {
        counts.push_back({"語" + std::to_string(i), "後", i + 1});
    }
    const auto listed = misconvertedPhrases(counts);
    ASSERT_EQ(listed.size(), kMisconvertedPhraseCount);
    EXPECT_EQ(listed.front().phrase, "語11");
    EXPECT_EQ(listed.back().phrase, "語2");
    EXPECT_TRUE(misconvertedPhrases({}).empty());
}

}  // namespace
}  // namespace vesprill
