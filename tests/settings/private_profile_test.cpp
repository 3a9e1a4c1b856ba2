// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/private_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

// Each case gives a text, the section and key looked up, and the value expected. An empty expected
// value also covers "not found".
struct ReadCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    std::string expected;
};

class PrivateProfileReadTest : public testing::TestWithParam<ReadCase> {};

// Each case parses the text afresh and makes a single lookup.
TEST_P(PrivateProfileReadTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(PrivateProfile(c.text).value(c.section, c.key), c.expected);
}

// Section and key names match without case, and only as whole names. Blanks around brackets, names
// and values are trimmed, and text after the closing bracket is ignored. The first matching
// section and key win. Lines starting with ; and lines without = are no keys. A line opening with
// [ but lacking ] opens no section, so keys below it stay in the section before it, or in none at
// the top. Exactly one matching pair of quotes comes off, keeping blanks inside. Other bytes pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, PrivateProfileReadTest,
    testing::Values(
        ReadCase{"Plain", "[xy]\nx=285\ny=167\n", "xy", "y", "167"},
        ReadCase{"Crlf", "[xy]\r\nx=285\r\ny=167\r\n", "xy", "x", "285"},
        ReadCase{"NoFinalBreak", "[xy]\nx=285", "xy", "x", "285"},
        ReadCase{"CutShortCrlf", "[xy]\r\nx=5\r", "xy", "x", "5"},
        ReadCase{"SectionCase", "[XY]\nx=1\n", "xy", "x", "1"},
        ReadCase{"KeyCase", "[xy]\nX=1\n", "xy", "x", "1"},
        ReadCase{"BlanksAroundEverything", "  [ xy ]  \n\t x \t=\t 12 \t\n", "xy", "x", "12"},
        ReadCase{"BlanksInsideValue", "[a]\nk= one two \n", "a", "k", "one two"},
        ReadCase{"EqualsInValue", "[a]\nk=b=c\n", "a", "k", "b=c"},
        ReadCase{"EmptyValue", "[xy]\nx=\n", "xy", "x", ""},
        ReadCase{"TextAfterHeader", "[xy] ; position\nx=4\n", "xy", "x", "4"},
        ReadCase{"FirstKeyWins", "[xy]\nx=1\nx=2\n", "xy", "x", "1"},
        ReadCase{"FirstSectionWins", "[xy]\ny=5\n[xy]\nx=2\n", "xy", "x", ""},
        ReadCase{"KeyOfAnotherSection", "[other]\nx=3\n[xy]\ny=4\n", "xy", "x", ""},
        ReadCase{"KeyBeforeAnySection", "x=3\n[xy]\n", "xy", "x", ""},
        ReadCase{"SectionEndsAtNextHeader", "[xy]\n[next]\nx=3\n", "xy", "x", ""},
        ReadCase{"CommentIsNoKey", "[xy]\n;x=3\n", "xy", "x", ""},
        ReadCase{"LineWithoutEquals", "[xy]\nx\nx=6\n", "xy", "x", "6"},
        ReadCase{"MissingSection", "[other]\nx=1\n", "xy", "x", ""},
        ReadCase{"MissingKey", "[xy]\ny=1\n", "xy", "x", ""},
        ReadCase{"EmptyText", "", "xy", "x", ""},
        ReadCase{"PrefixIsNotTheName", "[xyz]\nx=1\n[xy]\nxx=2\n", "xy", "x", ""},
        ReadCase{"ShiftJisBytesPassThrough", "[xy]\nname=\x83\x65\x83\x58\x83\x67\n", "xy", "name",
                 "\x83\x65\x83\x58\x83\x67"},
        ReadCase{"DoubleQuotes", "[xy]\nx=\"50\"\n", "xy", "x", "50"},
        ReadCase{"SingleQuotes", "[xy]\ny='60'\n", "xy", "y", "60"},
        ReadCase{"MismatchedQuotes", "[xy]\nx=\"50'\n", "xy", "x", "\"50'"},
        ReadCase{"OpeningQuoteOnly", "[xy]\nx=\"50\n", "xy", "x", "\"50"},
        ReadCase{"ClosingQuoteOnly", "[xy]\nx=50'\n", "xy", "x", "50'"},
        ReadCase{"LoneDoubleQuote", "[xy]\nx=\"\n", "xy", "x", "\""},
        ReadCase{"LoneSingleQuote", "[xy]\nx='\n", "xy", "x", "'"},
        ReadCase{"BlanksInsideQuotesAreKept", "[xy]\nx=\" 50\t\"\n", "xy", "x", " 50\t"},
        ReadCase{"BlanksOutsideQuotes", "[xy]\nx = \t'50' \t\n", "xy", "x", "50"},
        ReadCase{"EmptyDoubleQuotes", "[xy]\nx=\"\"\n", "xy", "x", ""},
        ReadCase{"EmptySingleQuotes", "[xy]\nx=''\n", "xy", "x", ""},
        ReadCase{"OnlyOnePairComesOff", "[xy]\nx=\"'50'\"\n", "xy", "x", "'50'"},
        ReadCase{"QuotesInsideTheValue", "[xy]\nx=a \"b\" c\n", "xy", "x", "a \"b\" c"},
        ReadCase{"UnterminatedHeaderAtTheTop", "[xy\nx=50\ny=60\n", "xy", "x", ""},
        ReadCase{"UnterminatedHeaderStaysInTheSectionBefore", "[xy]\nx=1\n[other\ny=2\n", "xy", "y",
                 "2"},
        ReadCase{"UnterminatedHeaderAfterARealOne", "[xy]\nx=1\n[xy\nx=2\ny=3\n", "xy", "y", "3"},
        ReadCase{"RealHeaderAfterAnUnterminatedOne", "[xy\nx=1\n[xy]\nx=2\n", "xy", "x", "2"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// A 3000-character value comes back as its first kValueLimit characters, which is 2047.
TEST(PrivateProfileRead, CutsAValueAtTheReadersLimit) {
    const std::string longValue(3000, '7');
    const PrivateProfile profile("[xy]\nx=" + longValue + "\n");
    EXPECT_EQ(profile.value("xy", "x"), std::string(PrivateProfile::kValueLimit, '7'));
    EXPECT_EQ(PrivateProfile::kValueLimit, 2047u);
}

// The cut comes first: a quoted value too long to fit keeps its opening mark, one that fits
// with its marks loses them.
TEST(PrivateProfileRead, CutsAQuotedValueBeforeTakingTheQuotesOff) {
    // 3002 characters are cut to 2047: the opening mark plus 2046 sevens. With no closing mark
    // left, the mark stays.
    const std::string tooLong = "\"" + std::string(3000, '7') + "\"";
    EXPECT_EQ(PrivateProfile("[xy]\nx=" + tooLong + "\n").value("xy", "x"),
              "\"" + std::string(PrivateProfile::kValueLimit - 1, '7'));
    // 2045 sevens between two marks make exactly 2047 characters, so nothing is cut and both marks
    // come off.
    const std::string fits = "'" + std::string(PrivateProfile::kValueLimit - 2, '7') + "'";
    EXPECT_EQ(PrivateProfile("[xy]\nx=" + fits + "\n").value("xy", "x"),
              std::string(PrivateProfile::kValueLimit - 2, '7'));
}

// Every write goes to section "xy"; the case gives the key, the value and the whole expected text
// afterwards.
struct WriteCase {
    const char* name;
    std::string before;
    std::string key;
    std::string value;
    std::string after;
};

class PrivateProfileWriteTest : public testing::TestWithParam<WriteCase> {};

// The whole text is compared, so any stray change to other lines fails the case, and the value
// must read back.
TEST_P(PrivateProfileWriteTest, ChangesOnlyItsOwnLine) {
    const WriteCase& c = GetParam();
    PrivateProfile profile(c.before);
    profile.setValue("xy", c.key, c.value);
    EXPECT_EQ(profile.text(), c.after);
    EXPECT_EQ(profile.value("xy", c.key), c.value);
}

// A new file uses LF breaks. A matched line is rewritten as key=value with the key spelled as
// given, dropping its blanks and trailing comment. A new key goes after its section's last key,
// before blank lines or comments, and uses the file's break. A missing final break, or a lone
// final CR, is completed before anything is appended, while a replaced final line keeps having no
// break. The first duplicate section or key is changed. Values are written without quotes, even
// lone marks. An unterminated header is no section, so a new [xy] is appended.
INSTANTIATE_TEST_SUITE_P(
    Files, PrivateProfileWriteTest,
    testing::Values(
        WriteCase{"NewFile", "", "x", "285", "[xy]\nx=285\n"},
        WriteCase{"ReplacesValue", "[xy]\nx=1\ny=2\n", "x", "-40", "[xy]\nx=-40\ny=2\n"},
        WriteCase{"KeepsCrlf", "[xy]\r\nx=1\r\ny=2\r\n", "y", "9", "[xy]\r\nx=1\r\ny=9\r\n"},
        WriteCase{"RewritesTheLineInTheWritersForm", "[XY]\n  X = 1 ;old\n", "x", "3",
                  "[XY]\nx=3\n"},
        WriteCase{"KeepsCommentsAndOtherSections",
                  "; my settings\n[sound]\nvolume=3\n\n[xy]\n; where it was\nx=1\n\n[z]\nq=1\n",
                  "x", "5",
                  "; my settings\n[sound]\nvolume=3\n\n[xy]\n; where it was\nx=5\n\n[z]\nq=1\n"},
        WriteCase{"AddsKeyAfterTheSectionsLastKey", "[xy]\nx=1\n\n; next\n[z]\nq=1\n", "y", "2",
                  "[xy]\nx=1\ny=2\n\n; next\n[z]\nq=1\n"},
        WriteCase{"AddsKeyToAnEmptySection", "[xy]\n[z]\n", "x", "1", "[xy]\nx=1\n[z]\n"},
        WriteCase{"AddsKeyWithTheFilesBreak", "[xy]\r\nx=1\r\n[z]\r\n", "y", "2",
                  "[xy]\r\nx=1\r\ny=2\r\n[z]\r\n"},
        WriteCase{"AddsSectionAtTheEnd", "[z]\r\nq=1\r\n", "x", "1",
                  "[z]\r\nq=1\r\n[xy]\r\nx=1\r\n"},
        WriteCase{"AddsSectionAfterAFinalLineWithoutBreak", "[z]\nq=1", "x", "1",
                  "[z]\nq=1\n[xy]\nx=1\n"},
        WriteCase{"AddsKeyAfterAFinalLineWithoutBreak", "[xy]\r\nx=1", "y", "2",
                  "[xy]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"CompletesACutShortCrlf", "[xy]\r\nx=1\r", "y", "2", "[xy]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"CompletesACutShortCrlfAsTheOnlyBreak", "[z]\r", "x", "1",
                  "[z]\r\n[xy]\r\nx=1\r\n"},
        WriteCase{"ReplacesAFinalLineWithoutBreak", "[xy]\nx=1", "x", "22", "[xy]\nx=22"},
        WriteCase{"ChangesTheFirstOfDuplicateSections", "[xy]\nx=1\n[xy]\nx=2\n", "x", "3",
                  "[xy]\nx=3\n[xy]\nx=2\n"},
        WriteCase{"AddsToTheFirstOfDuplicateSections", "[xy]\ny=1\n[xy]\nx=2\n", "x", "3",
                  "[xy]\ny=1\nx=3\n[xy]\nx=2\n"},
        WriteCase{"ChangesTheFirstOfDuplicateKeys", "[xy]\nx=1\nx=2\n", "x", "3",
                  "[xy]\nx=3\nx=2\n"},
        WriteCase{"KeepsBytesItDoesNotUnderstand", "\xef\xbb\xbfjunk\n[xy]\nx=1\n\x83\x65\n", "x",
                  "2", "\xef\xbb\xbfjunk\n[xy]\nx=2\n\x83\x65\n"},
        WriteCase{"ReplacesAQuotedValueWithoutQuotes", "[xy]\nx=\"50\"\ny='60'\n", "y", "7",
                  "[xy]\nx=\"50\"\ny=7\n"},
        WriteCase{"WritesALoneMarkAsItIs", "[xy]\nx=1\n", "x", "'", "[xy]\nx='\n"},
        WriteCase{"WritesAnOpeningMarkAsItIs", "[xy]\nx=1\n", "x", "\"50", "[xy]\nx=\"50\n"},
        WriteCase{"AddsASectionBesideAnUnterminatedHeaderAtTheTop", "[xy\nx=50\ny=60\n", "x", "5",
                  "[xy\nx=50\ny=60\n[xy]\nx=5\n"},
        WriteCase{"AddsASectionBesideAnUnterminatedHeaderWithoutBreak", "[z]\r\n[xy\r\nx=50", "x",
                  "5", "[z]\r\n[xy\r\nx=50\r\n[xy]\r\nx=5\r\n"},
        WriteCase{"AddsAfterTheKeysBelowAnUnterminatedHeader", "[xy]\nx=1\n[xy\nx=2\n[z]\n", "y",
                  "3", "[xy]\nx=1\n[xy\nx=2\ny=3\n[z]\n"},
        WriteCase{"ChangesTheRealSectionAfterAnUnterminatedHeader", "[xy\nx=1\n[xy]\ny=2\n", "x",
                  "3", "[xy\nx=1\n[xy]\ny=2\nx=3\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// The first call appends [xy] and x=5 with the file's CRLF breaks. The second finds that line and
// rewrites it to the same text.
TEST(PrivateProfileWrite, WritingTheSameValueAgainChangesNothing) {
    PrivateProfile profile("[a]\r\nk=1\r\n");
    profile.setValue("xy", "x", "5");
    const std::string once = profile.text();
    profile.setValue("xy", "x", "5");
    EXPECT_EQ(profile.text(), once);
}

}  // namespace
}  // namespace vesprill
