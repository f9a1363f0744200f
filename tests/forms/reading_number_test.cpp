// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Rounding {
    float value;
    int decimals;
    const char* reads;
};

// Rounded from the exact value the float holds: 0.30000001192… and 0.69999998807…
TEST(ReadingNumber, RoundsTheExactValueHalfAwayFromZeroAndKeepsTheSign) {
    const Rounding cases[] = {
        {0.3f, 4, "0.3000"},
        {0.7f, 4, "0.7000"},
        {-0.7f, 4, "-0.7000"},
        {0.7f, 8, "0.69999999"},  // 0.699999988079…: the ninth digit carries
        {0.3f, 8, "0.30000001"},
        {0.00015f, 4, "0.0002"},    // 0.000150000007…: above the half
        {0.00005f, 4, "0.0000"},    // 0.0000499999987…: the float lies below the half
        {0.30005f, 4, "0.3000"},    // 0.300049990…
        {-0.00003f, 4, "-0.0000"},  // the sign stays where the digits are all zero
        {0.99996f, 4, "1.0000"},    // the carry crosses the point
        {9.99996f, 4, "10.0000"},
        {0.125f, 2, "0.13"},  // an exact half rounds away from zero
        {-0.125f, 2, "-0.13"},
        {0.5f, 0, "1"},
        {1.5f, 4, "1.5000"},
        {0.0f, 4, "0.0000"},
        {std::numeric_limits<float>::denorm_min(), 4, "0.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::rounded_decimal(c.value, c.decimals), c.reads) << c.value << " at " << c.decimals;
    }
    EXPECT_EQ(forms::reading_value(0.3f), "0.3000");
    EXPECT_EQ(forms::rounded_decimal(std::numeric_limits<float>::infinity(), 4), "inf");
    EXPECT_EQ(forms::rounded_decimal(std::nanf(""), 4), "nan");
}

struct Threshold {
    std::uint32_t code;
    int bits;
    float input;
    const char* fraction;
    const char* reads;
};

TEST(ReadingNumber, AThresholdReadsAsCodeOverTwoToTheBitsWithDigitsThatTellItFromTheInput) {
    const Threshold cases[] = {
        {96, 8, 0.3f, "96/256", "0.3750"},
        {76, 8, 0.3f, "76/256", "0.2969"},
        {77, 8, 0.3f, "77/256", "0.3008"},
        {19661, 16, 0.3f, "19661/65536", "0.300003"},  // 0.3000030517…: differs first in the sixth
        {19660, 16, 0.3f, "19660/65536", "0.29999"},   // 0.2999877929…
        {128, 8, 0.5f, "128/256", "0.5000"},           // equal to the input: nothing tells them apart
        {1, 24, 0.0f, "1/16777216", "0.0000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::threshold_fraction(c.code, c.bits), c.fraction);
        EXPECT_EQ(forms::threshold_reading(c.code, c.bits, c.input), c.reads) << c.fraction;
    }
}

}  // namespace
