// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/shortest_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "forms/exact_decimal.h"
#include "forms/number_text.h"

namespace {

// The C++ library's own conversions are the model the texts must match byte for byte.
template <typename Number, typename... Format>
std::string library_text(Number number, Format... format) {
    // The buffer only has to outlast the longest text asked of it, since the error code is not
    // looked at: the smallest single in fixed notation has 149 decimals, so 1000 characters leave
    // ample room.
    std::array<char, 1000> buffer{};
    // to_chars writes no terminating zero, so the string is built from the two pointers, the start
    // and the end it returns.
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format...).ptr};
}

// The plain library call takes the shorter of fixed and scientific notation and prefers fixed on a
// tie, so the values crowd around the powers of ten where that choice flips.
TEST(ShortestText, LaysOutTheLibrarysNotationAtEveryBoundary) {
    const double edges[] = {0.0,
                            -0.0,
                            1.0,
                            0.3,
                            1e10,
                            1e15,
                            1e16,
                            1e17,
                            123456.0,
                            1234567.0,
                            1e-4,
                            1e-5,
                            0.001,
                            1e21,
                            1e22,
                            1e23,
                            5e-324,
                            2.5e-308,
                            1e100,
                            1e-100,
                            -1e10,
                            0.1,
                            100.0,
                            120.0,
                            1.5e3,
                            15e4,
                            1e300,
                            -2.5e-7,
                            9.5,
                            1e-10,
                            0.5e-3,
                            1.25e6,
                            3e5,
                            12345e10,
                            4.9e-5,
                            7e-7,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
    for (const double d : edges) {
        EXPECT_EQ(forms::ShortestText(d).view(), library_text(d)) << d;
        // Narrowed to a single, the same edge is often another number with shortest digits of its
        // own, and the tiniest doubles become zero.
        const auto f = static_cast<float>(d);
        EXPECT_EQ(forms::ShortestText(f).view(), library_text(f)) << f;
    }
    // Spelled out without the library's help: 1e10 needs five characters in scientific notation
    // against eleven in fixed, while 0.001 needs five either way and so stays fixed.
    EXPECT_EQ(forms::ShortestText(1e10).view(), "1e+10");
    EXPECT_EQ(forms::number_text(0.001), "0.001");
}

// Random bits, rather than random values, spread the samples over signs and exponents, subnormals
// included. The fixed seed repeats the same patterns in every run, and a failure prints the bits
// that caused it.
TEST(ShortestText, MatchesTheLibraryOnRandomBitPatterns) {
    std::mt19937_64 random(43);
    for (int i = 0; i < 300'000; ++i) {
        const std::uint64_t bits = random();
        const auto d = std::bit_cast<double>(bits);
        const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Only a NaN differs from itself, so this leaves NaNs out.
        if (d == d) {
            ASSERT_EQ(forms::ShortestText(d).view(), library_text(d)) << bits;
        }
        if (f == f) {
            ASSERT_EQ(forms::float_text(f), library_text(f)) << bits;
        }
        // Every digit of a single's value: fixed notation with as many decimals as it holds.
        if (f == f && f - f == 0) {
            // An infinity never gets here, because infinity minus infinity is NaN and not 0.
            const std::string exact(forms::ExactDecimal(f).view());
            const std::size_t point = exact.find('.');
            // Counts the characters after the point: "0.5" gives 3 - 1 - 1 = 1, and a whole number
            // without a point gives 0.
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(exact.size() - point - 1);
            ASSERT_EQ(exact, library_text(static_cast<double>(f), std::chars_format::fixed, decimals)) << f;
        }
    }
}

// Exponents from -60 to 45 reach past a single's range at both ends, so rounding, underflow and
// overflow all come up.
TEST(TextToSingle, ReadsAsTheLibraryReadsOnRandomDecimals) {
    std::mt19937_64 random(4343);
    std::uniform_int_distribution<int> digit(0, 9), length(1, 30), exponent(-60, 45);
    for (int i = 0; i < 100'000; ++i) {
        std::string text = (i % 3 == 0 ? "-" : "") + std::to_string(digit(random)) + ".";
        for (int n = length(random); n > 0; --n) text += static_cast<char>('0' + digit(random));
        // A positive exponent gets no plus sign, so "e-" appears exactly when the exponent is
        // negative. The branch below relies on that to tell underflow from overflow.
        text += "e" + std::to_string(exponent(random));
        float expected = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto read = forms::text_to_single(text);
        if (error == std::errc::result_out_of_range) {
            // The library says out of range both ways; the program refuses only what overflows.
            ASSERT_EQ(read.ok, text.find("e-") != std::string::npos) << text;
            if (read.ok) {
                // Compares equal to negative zero too, which a tiny negative text may give.
                ASSERT_EQ(read.value, 0.0f) << text;
            }
            continue;
        }
        ASSERT_TRUE(read.ok) << text;
        // Comparing bits tells -0 from 0 and allows no difference in the last place.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.value), std::bit_cast<std::uint32_t>(expected)) << text;
    }
}

}  // namespace
