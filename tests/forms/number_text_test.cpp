// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

using forms::NumberRefusal;
using forms::text_to_single;

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

struct Accepted {
    std::string text;
    float expected;
};

// Fifty zeros after the point, before the first other digit.
const std::string kFiftyZeros = "0." + std::string(50, '0');

TEST(TextToSingle, AcceptsTheGrammarAndRoundsToNearestSingle) {
    const Accepted cases[] = {
        {"0.3", 0.3f},
        {"0.7", 0.7f},
        {"  0.5\t", 0.5f},
        {"+0.25", 0.25f},
        {"-0.25", -0.25f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"1", 1.0f},
        {"1e3", 1000.0f},
        {"1E+3", 1000.0f},
        {"25e-2", 0.25f},
        {"0.00390625", 0.00390625f},
        {"0000.30078125", 77.0f / 256.0f},
        {"1e0000000000000000000001", 10.0f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"-3.4028235e38", -std::numeric_limits<float>::max()},
        // Underflow is no error: the nearest value is a subnormal or zero.
        {"1e-45", std::numeric_limits<float>::denorm_min()},
        {"8e-46", std::numeric_limits<float>::denorm_min()},
        {"1e-50", 0.0f},
        {"1e-99999999999999999999", 0.0f},
        {"0e999999", 0.0f},
        {"0.000", 0.0f},
        // Leading zeros shift the magnitude as much as the exponent does, at both
        // ends of the range: 1e-46 reads as 0, not as too large.
        {kFiftyZeros + "1e5", 0.0f},
        {kFiftyZeros + "1e6", std::numeric_limits<float>::denorm_min()},
        {kFiftyZeros + "34028235e89", std::numeric_limits<float>::max()},
        {"-" + kFiftyZeros + "34028235e89", -std::numeric_limits<float>::max()},
        {"1" + std::string(50, '0') + "e-88", 1e-38f},
        {"34028235" + std::string(50, '0') + "e-19", std::numeric_limits<float>::max()},
        {"1" + std::string(50, '0') + "e-96", 0.0f},
        // 2^24 + 1 lies exactly between two singles: ties go to even.
        {"16777217", 16777216.0f},
        // 1 + 2^-24 + 2^-60: just above the midpoint of 1 and its successor, so it
        // rounds up. A route through double would lose the last term and tie down.
        {"1.00000005960464477539929167373", std::nextafter(1.0f, 2.0f)},
        // Just below the midpoint of 1 + 2^-23 and 1 + 2^-22. Through double it
        // would become the midpoint itself and tie up to the even 1 + 2^-22.
        {"1.0000001788139343261718749999999", std::nextafter(1.0f, 2.0f)},
        // The full-width forms that Japanese input methods type read as ASCII.
        {"０．３", 0.3f},
        {"－０．２５", -0.25f},
        {"\u2212"
         "0.25",
         -0.25f},
        {"＋１ｅ３", 1000.0f},
        {"２Ｅ－１", 0.2f},
        {"\u3000"
         "0.7"
         "\u3000",
         0.7f},
        {"０.５", 0.5f},
        // Each of the ten full-width digits.
        {"０", 0.0f},
        {"１", 1.0f},
        {"２", 2.0f},
        {"３", 3.0f},
        {"４", 4.0f},
        {"５", 5.0f},
        {"６", 6.0f},
        {"７", 7.0f},
        {"８", 8.0f},
        {"９", 9.0f},
        {"０．９", 0.9f},
    };
    for (const auto& c : cases) {
        const auto result = text_to_single(c.text);
        ASSERT_TRUE(result.ok) << c.text;
        EXPECT_EQ(bits(result.value), bits(c.expected)) << c.text << " gave " << result.value;
    }
}

TEST(TextToSingle, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(text_to_single("-0").value));
    EXPECT_TRUE(std::signbit(text_to_single("-1e-60").value));
    EXPECT_FALSE(std::signbit(text_to_single("1e-60").value));
}

struct Refused {
    std::string text;
    NumberRefusal why;
};

TEST(TextToSingle, RefusesWithAReason) {
    const Refused cases[] = {
        {"", NumberRefusal::blank},
        {"   ", NumberRefusal::blank},
        {"\t\u3000", NumberRefusal::blank},
        {"0.3abc", NumberRefusal::not_a_number},
        {"abc", NumberRefusal::not_a_number},
        {"1e", NumberRefusal::not_a_number},
        {"1e+", NumberRefusal::not_a_number},
        {"1,5", NumberRefusal::not_a_number},
        {"0x10", NumberRefusal::not_a_number},
        {".", NumberRefusal::not_a_number},
        {"-", NumberRefusal::not_a_number},
        {"+-1", NumberRefusal::not_a_number},
        {"1.2.3", NumberRefusal::not_a_number},
        {"1 2", NumberRefusal::not_a_number},
        {"e5", NumberRefusal::not_a_number},
        {"nan", NumberRefusal::not_a_number},
        {"NaN", NumberRefusal::not_a_number},
        {"inf", NumberRefusal::not_a_number},
        {"-Infinity", NumberRefusal::not_a_number},
        {"0.3\n", NumberRefusal::not_a_number},
        {"\xff"
         "0.3",
         NumberRefusal::malformed},
        {"0.\xe3\x80", NumberRefusal::malformed},  // truncated UTF-8
        {"０，５", NumberRefusal::not_a_number},
        {"1e39", NumberRefusal::too_large},
        {"3.4028236e38", NumberRefusal::too_large},
        {"-1e39", NumberRefusal::too_large},
        {"1e99999999999999999999", NumberRefusal::too_large},
        {"0.0001e50", NumberRefusal::too_large},
        {kFiftyZeros + "34028236e89", NumberRefusal::too_large},
        {kFiftyZeros + "1e90", NumberRefusal::too_large},
        {"4" + std::string(50, '0') + "e-12", NumberRefusal::too_large},
    };
    for (const auto& c : cases) {
        const auto result = text_to_single(c.text);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.refusal, c.why) << c.text;
    }
}

TEST(TextToSingle, DoesNotDependOnTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    bool switched = false;
    for (const char* name : candidates) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) {
        // CI generates de_DE.UTF-8 and sets this, so there the test cannot pass by skipping.
        if (std::getenv("KELVASTO_REQUIRE_COMMA_LOCALE") != nullptr) {
            FAIL() << "no comma-decimal locale is installed";
        }
        GTEST_SKIP() << "no comma-decimal locale is installed";
    }
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    const auto point = text_to_single("0.3");
    const auto comma = text_to_single("0,3");
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(point.ok);
    EXPECT_EQ(bits(point.value), bits(0.3f));
    EXPECT_FALSE(comma.ok);
}

TEST(NumberToText, PatternZeroAndOrdinaryConversion) {
    EXPECT_EQ(forms::whole_number_text(0).view(), "0");
    EXPECT_EQ(forms::whole_number_text(1).view(), "1");
    EXPECT_EQ(forms::whole_number_text(8).view(), "8");
    EXPECT_EQ(forms::whole_number_text(255).view(), "255");
    EXPECT_EQ(forms::whole_number_text(-1).view(), "-1");
    EXPECT_EQ(forms::number_text(0.3), "0.3");
    EXPECT_EQ(forms::number_text(1.0), "1");
    EXPECT_EQ(forms::number_text(-0.25), "-0.25");
}

TEST(NumberToText, OrdinaryTextOfADoubleReadsBackAsItsSingle) {
    for (double value : {0.3, 0.7, 0.1, 1e-7, 123.456}) {
        const auto back = text_to_single(forms::number_text(value));
        ASSERT_TRUE(back.ok) << value;
        EXPECT_EQ(bits(back.value), bits(static_cast<float>(value))) << value;
    }
}

}  // namespace
