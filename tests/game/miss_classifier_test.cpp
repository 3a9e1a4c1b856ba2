// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/miss_classifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vesprill {
namespace {

struct MissCase {
    const char* name;
    const char* text;
    const char* phrase;
    const char* reading;  // "" for none
    std::optional<std::string> entered;
    MissKind kind;
};

void PrintTo(const MissCase& c, std::ostream* out) {
    *out << c.name;
}

class MissClassifierTest : public testing::TestWithParam<MissCase> {};

TEST_P(MissClassifierTest, TellsTheKind) {
    const MissCase& c = GetParam();
    EXPECT_EQ(classifyMiss(c.text, c.phrase, c.reading, c.entered), c.kind);
}

const std::optional<std::string> kUnknown;

INSTANTIATE_TEST_SUITE_P(
    Cases, MissClassifierTest,
    testing::Values(
        MissCase{"HalfWidthQuestionMark", "ご機嫌はいかが?", "ご機嫌はいかが？",
                 "ごきげんはいかが？", kUnknown, MissKind::WidthForms},
        MissCase{"FullWidthLetter", "Ａ型", "A型", "えーがた", kUnknown, MissKind::WidthForms},
        // Forms fold whatever the phrase has for a reading.
        MissCase{"HalfWidthKatakanaWithoutReading", "ﾃﾚﾋﾞ", "テレビ", "", kUnknown,
                 MissKind::WidthForms},
        // The right kana entered too, but the forms are told first.
        MissCase{"WidthFormsBeforeWrongCandidate", "勉強しなさい!", "勉強しなさい！",
                 "べんきょうしなさい！", std::string("べんきょうしなさい！"), MissKind::WidthForms},
        MissCase{"CommittedWithoutConverting", "きしゃ", "汽車", "きしゃ", kUnknown,
                 MissKind::Unconverted},
        // Committing the kana also means the kana entered are the reading: the first holds.
        MissCase{"UnconvertedBeforeWrongCandidate", "きしゃ", "汽車", "きしゃ",
                 std::string("きしゃ"), MissKind::Unconverted},
        MissCase{"CommittedAsKatakana", "キシャ", "汽車", "きしゃ", std::string("きしゃ"),
                 MissKind::Unconverted},
        MissCase{"UnconvertedWithItsPunctuation", "なにしてあそぶ？", "何して遊ぶ？",
                 "なにしてあそぶ？", kUnknown, MissKind::Unconverted},
        // Kana that are not the reading were not merely left unconverted.
        MissCase{"OtherKanaAreMistyped", "きさ", "汽車", "きしゃ", kUnknown, MissKind::Mistyped},
        // A phrase of kana alone cannot be left unconverted.
        MissCase{"KanaPhraseIsNeverUnconverted", "げーむ", "ゲーム", "げーむ", kUnknown,
                 MissKind::Mistyped},
        MissCase{"RightKanaWrongCandidate", "記者", "汽車", "きしゃ", std::string("きしゃ"),
                 MissKind::WrongCandidate},
        MissCase{"PartOfThePhraseWrong", "熱いですね", "暑いですね", "あついですね",
                 std::string("あついですね"), MissKind::WrongCandidate},
        MissCase{"KatakanaEnteredForAHiraganaReading", "記者", "汽車", "きしゃ",
                 std::string("キシャ"), MissKind::WrongCandidate},
        MissCase{"HalfWidthKatakanaEntered", "記者", "汽車", "きしゃ", std::string("ｷｼｬ"),
                 MissKind::WrongCandidate},
        // The n left waiting when the conversion began became ん.
        MissCase{"TrailingN", "翻", "本", "ほん", std::string("ほn"), MissKind::WrongCandidate},
        MissCase{"TrailingFullWidthN", "翻", "本", "ほん", std::string("ほｎ"),
                 MissKind::WrongCandidate},
        // Each piece converted on its own, added up; the first piece ended on its own n.
        MissCase{"ConvertedInPieces", "電者", "電車", "でんしゃ", std::string("でnしゃ"),
                 MissKind::WrongCandidate},
        MissCase{"ConvertedInPiecesOfWholeKana", "勉強市なさい！", "勉強しなさい！",
                 "べんきょうしなさい！", std::string("べんきょうしなさい！"),
                 MissKind::WrongCandidate},
        // An n still before its vowel was not a ん.
        MissCase{"NBeforeItsVowelIsNotN", "記者", "汽車", "きしゃ", std::string("きしゃna"),
                 MissKind::Mistyped},
        MissCase{"OtherKanaEntered", "記者", "汽車", "きしゃ", std::string("きさ"),
                 MissKind::Mistyped},
        MissCase{"KanaEnteredNotKnown", "記者", "汽車", "きしゃ", kUnknown, MissKind::Mistyped},
        MissCase{"NoKanaEntered", "記者", "汽車", "きしゃ", std::string(), MissKind::Mistyped},
        // Without a reading nothing but the forms can be told.
        MissCase{"NoReading", "薔微", "薔薇", "", std::string("ばら"), MissKind::Mistyped},
        MissCase{"NoReadingKanaPhrase", "こんにちわ", "こんにちは", "", std::string("こんにちわ"),
                 MissKind::Mistyped},
        MissCase{"ABlankTooMany", "机 ", "机", "つくえ", std::string("つくえ "),
                 MissKind::Mistyped}),
    [](const testing::TestParamInfo<MissCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vesprill
