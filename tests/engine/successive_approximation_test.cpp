// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/successive_approximation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/exact.h"

namespace {

using engine::SuccessiveApproximation;

// Checks the successive approximation converter against codes worked out by hand and against exact
// models. convert() drives the converter step by step and keeps what each step showed, so that the
// first tests can compare whole sequences of trial codes and thresholds. The later tests compare
// the one-call converted_code() with the stepped result at every word length from 1 to 16, and
// check that steps and word lengths out of range throw.
std::string code_of(const SuccessiveApproximation& c) {
    std::string digits;
    for (int j = 7; j >= 0; --j) digits += std::to_string(c.cell(j));
    return digits;
}

// What one 8-bit conversion showed on its way: entry s of both vectors belongs to step s + 1, read
// after the trial bit was set and before the decision.
struct Conversion {
    std::vector<std::string> trial_codes;
    std::vector<float> thresholds;
    std::string final_code;
};

Conversion convert(float input) {
    SuccessiveApproximation sar(input);
    Conversion result;
    for (int step = 1; step <= 8; ++step) {
        // The order matters: the threshold belongs to the code with the trial bit in it, and
        // decide() may clear that bit again. Reading after decide() would record the code left
        // over and not the one tried.
        sar.set_trial_bit(step);
        result.trial_codes.push_back(code_of(sar));
        result.thresholds.push_back(sar.threshold());
        sar.decide(step);
    }
    result.final_code = code_of(sar);
    // An 8-bit conversion uses cells 7 to 0, so the cells above must still read 0 after the last
    // step.
    for (int j = 8; j <= 16; ++j) EXPECT_EQ(sar.cell(j), 0) << "cell " << j;
    return result;
}

TEST(SuccessiveApproximation, WorkedExampleForTheDefaultInput) {
    const Conversion c = convert(0.3f);
    // Step 1 tries 128/256 = 0.5, above 0.3, so the bit goes; step 2 tries 64/256 = 0.25, which
    // 0.3 reaches, so the bit stays in each later trial. The last trial, 77/256 = 0.30078125, is
    // too high and leaves 76, or 01001100.
    const std::vector<std::string> trials = {"10000000", "01000000", "01100000", "01010000",
                                             "01001000", "01001100", "01001110", "01001101"};
    const std::vector<float> thresholds = {0.5f,     0.25f,     0.375f,     0.3125f,
                                           0.28125f, 0.296875f, 0.3046875f, 0.30078125f};
    EXPECT_EQ(c.trial_codes, trials);
    EXPECT_EQ(c.thresholds, thresholds);
    EXPECT_EQ(c.final_code, "01001100");
}

TEST(SuccessiveApproximation, FinalCodesOfTheEdgeCases) {
    // An input equal to a threshold keeps the bit: 0.5 gives 10000000. Between codes the result
    // rounds down: 0.996 * 256 = 254.976 gives 254, while 0.998 * 256 = 255.488 gives 255. Inputs
    // from 1.0 up stay at 255 and negative ones at 0.
    const struct {
        float input;
        const char* code;
    } cases[] = {
        {0.5f, "10000000"},        {0.25f, "01000000"},  {0.00390625f, "00000001"}, {0.30078125f, "01001101"},
        {0.99609375f, "11111111"}, {1.0f, "11111111"},   {2.5f, "11111111"},        {1000.0f, "11111111"},
        {0.998f, "11111111"},      {0.996f, "11111110"}, {0.0f, "00000000"},        {-0.3f, "00000000"},
        {0.3f, "01001100"},        {0.7f, "10110011"},   {0.4f, "01100110"},
    };
    for (const auto& c : cases) EXPECT_EQ(convert(c.input).final_code, c.code) << c.input;
}

// When every step fails the trial bit moves right alone; when every step holds the
// trial bits accumulate.
TEST(SuccessiveApproximation, TrialCodesWhenEveryStepFailsOrHolds) {
    const std::vector<std::string> fails = {"10000000", "01000000", "00100000", "00010000",
                                            "00001000", "00000100", "00000010", "00000001"};
    const std::vector<std::string> holds = {"10000000", "11000000", "11100000", "11110000",
                                            "11111000", "11111100", "11111110", "11111111"};
    // Zero belongs with the failing inputs because even the lowest threshold, 1/256, is above it.
    // 1.5 is above the highest, 255/256, so it passes every step.
    const struct {
        float input;
        const std::vector<std::string>& trial_codes;
    } cases[] = {{-0.25f, fails}, {0.0f, fails}, {1.5f, holds}};
    for (const auto& c : cases) EXPECT_EQ(convert(c.input).trial_codes, c.trial_codes) << c.input;
}

// Every threshold is the trial code over 256 exactly, and the final code is the
// ideal converter's, across a dense sweep of inputs.
TEST(SuccessiveApproximation, MatchesTheIdealConverterAcrossASweep) {
    for (int k = -300; k <= 1300; ++k) {
        // Runs from about -0.29 to 1.27, past both ends of the scale. The k % 7 term moves most
        // inputs off the 1/1024 grid, while multiples of 7 stay on it and so can hit thresholds
        // exactly; for negative k the remainder is negative too.
        const float input = static_cast<float>(k) / 1024.0f + static_cast<float>(k % 7) * 1e-4f;
        const Conversion c = convert(input);
        for (std::size_t s = 0; s < 8; ++s) {
            const double code = std::stoi(c.trial_codes[s], nullptr, 2);
            // Exact equality is right here: an 8-bit code divided by 256 has no rounding error in
            // float or double.
            ASSERT_EQ(c.thresholds[s], code / 256.0) << input << " step " << s + 1;
        }
        ASSERT_EQ(std::stoi(c.final_code, nullptr, 2), static_cast<int>(kelvasto_test::exact_code(input)))
            << input;
    }
}

// The code found at once is the steps' and the exact model's, at every word length: at
// each threshold and a step of the float either side, outside full scale, at the
// special values, and at inputs of every bit pattern.
TEST(SuccessiveApproximation, TheCodeFoundAtOnceIsTheStepsCode) {
    const float infinity = std::numeric_limits<float>::infinity();
    // The fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 patterns(2026);
    for (int bits = 1; bits <= 16; ++bits) {
        SCOPED_TRACE(bits);
        std::vector<float> inputs{0.0f,
                                  -0.0f,
                                  -1.0f,
                                  1.0f,
                                  2.0f,
                                  1e30f,
                                  -1e-30f,
                                  1e-45f,
                                  infinity,
                                  -infinity,
                                  std::numeric_limits<float>::quiet_NaN()};
        // The upper bound is included on purpose: code 2^bits gives the threshold 1.0, full scale,
        // which lies one past the largest code.
        for (std::uint32_t code = 0; code <= (1U << bits); ++code) {
            // The scaling is exact, as codes up to 65536 fit a float's significand. Code 77 at 8
            // bits gives 0.30078125, and its two neighbours then test both sides of the decision.
            const float threshold = std::ldexp(static_cast<float>(code), -bits);
            for (float v :
                 {std::nextafter(threshold, -infinity), threshold, std::nextafter(threshold, infinity)})
                inputs.push_back(v);
        }
        for (int i = 0; i < 2000; ++i)
            inputs.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(patterns())));
        for (float input : inputs) {
            SuccessiveApproximation steps(input, bits);
            steps.convert();
            const std::uint32_t code = engine::converted_code(input, bits);
            ASSERT_EQ(code, steps.code()) << input;
            ASSERT_EQ(code, kelvasto_test::exact_code(input, bits)) << input;
        }
    }
    for (int bits : {0, 17, -1})
        EXPECT_THROW(engine::converted_code(0.3f, bits), std::invalid_argument) << bits;
}

TEST(SuccessiveApproximation, StepsOutsideTheRegisterAreRefused) {
    SuccessiveApproximation sar(0.3f);
    // With no word length given the register has eight bits, so step 9 is the first one past its
    // end.
    EXPECT_THROW(sar.set_trial_bit(9), std::out_of_range);
    for (int step : {0, -1, -8, 9, 16}) {
        EXPECT_THROW(sar.set_trial_bit(step), std::out_of_range) << step;
        EXPECT_THROW(sar.decide(step), std::out_of_range) << step;
    }
    // The limit follows the word length: at 12 bits step 12 is the last one accepted.
    SuccessiveApproximation twelve(0.3f, 12);
    EXPECT_NO_THROW(twelve.set_trial_bit(12));
    EXPECT_THROW(twelve.set_trial_bit(13), std::out_of_range);
    for (int bits : {0, 17, -1})
        EXPECT_THROW(SuccessiveApproximation(0.3f, bits), std::invalid_argument) << bits;
}

}  // namespace
