// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace vesprill {
namespace {

struct IntegerCase {
    std::string text;
    int expected;
};

class ProfileIntegerTest : public testing::TestWithParam<IntegerCase> {};

// The one-argument form is used, so text that is no number is expected to give 0.
TEST_P(ProfileIntegerTest, ParsesAsTheProfileReadersDo) {
    EXPECT_EQ(profileInteger(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

// Out-of-range decimals give 0, for example 2147483648, one past the int maximum. Hexadecimal
// spans 32 bits and wraps: $FFFFFFFF gives -1 and 0x80000000 the int minimum. $100000000 needs 33
// bits and gives 0, while the leading zeros of $00000000FF do not count. The minimum is written
// -2147483647 - 1 because 2147483648 alone is no int literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileIntegerTest,
    testing::Values(
        // decimal
        IntegerCase{"285", 285}, IntegerCase{"-8", -8}, IntegerCase{"+5", 5}, IntegerCase{"007", 7},
        IntegerCase{"-0", 0}, IntegerCase{"2147483647", 2147483647}, IntegerCase{"2147483648", 0},
        IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"-2147483649", 0},
        IntegerCase{"99999999999999999999", 0},
        // hexadecimal, every prefix, either case of digit
        IntegerCase{"0x20", 32}, IntegerCase{"0X20", 32}, IntegerCase{"$20", 32},
        IntegerCase{"x1F", 31}, IntegerCase{"X1f", 31}, IntegerCase{"$7FFFFFFF", 2147483647},
        IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"0x80000000", -2147483647 - 1},
        IntegerCase{"$00000000FF", 255}, IntegerCase{"$100000000", 0},
        IntegerCase{"0x100000000", 0},
        // a prefix with nothing after it, or a sign before a hexadecimal prefix
        IntegerCase{"0x", 0}, IntegerCase{"0X", 0}, IntegerCase{"$", 0}, IntegerCase{"x", 0},
        IntegerCase{"-$20", 0}, IntegerCase{"+0x20", 0}, IntegerCase{"0x0x20", 0},
        // blanks: only leading ones are skipped
        IntegerCase{"  12", 12}, IntegerCase{"\t12", 12}, IntegerCase{"  $20", 32},
        IntegerCase{"  0x20", 32}, IntegerCase{"12 ", 0}, IntegerCase{"1 2", 0},
        IntegerCase{"- 8", 0}, IntegerCase{"0x 20", 0},
        // anything else
        IntegerCase{"abc", 0}, IntegerCase{"12a", 0}, IntegerCase{"$2G", 0}, IntegerCase{"", 0},
        IntegerCase{"   ", 0}, IntegerCase{"-", 0}, IntegerCase{"+", 0}, IntegerCase{"1.5", 0},
        IntegerCase{"１２", 0}));

// The second argument is returned for text that is no number; valid text such as 12 ignores it.
TEST(ProfileIntegerDefault, IsGivenBackForTextThatIsNoNumber) {
    EXPECT_EQ(profileInteger("abc", 285), 285);
    EXPECT_EQ(profileInteger("", -1), -1);
    EXPECT_EQ(profileInteger("12", 285), 12);
}

}  // namespace
}  // namespace vesprill
