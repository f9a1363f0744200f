// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/delta_sigma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/successive_approximation.h"
#include "support/exact.h"

namespace {

// Runs a full conversion first, so cell 0 holds what the last SAR step left.
std::string stream_after_conversion(float input) {
    engine::SuccessiveApproximation sar(input);
    // The trial bit must be set before decide can judge it, and the steps run from the most
    // significant cell down to cell 0.
    for (int step = 1; step <= 8; ++step) {
        sar.set_trial_bit(step);
        sar.decide(step);
    }
    std::string stream;
    // The register goes in as the conversion left it. For 0.7 the code 179 leaves a 1 in cell 0,
    // which lifts the first sum to 1.7 and gives six ones before the first 0.
    engine::run_bit_stream(input, sar.bit_register(), 30,
                           [&](const engine::Cycle& cycle) { stream += cycle.bit ? '1' : '0'; });
    return stream;
}

TEST(DeltaSigma, StreamsOfTheEdgeCases) {
    // An integrator of exactly 0 gives a 1: input 0.0 starts with a 1, drops to -1 through the
    // feedback and stays there. Input 1/256 has code 1, so its leftover feedback buys a second 1.
    const struct {
        float input;
        const char* stream;
    } cases[] = {
        {0.3f, "100100100100010010010001001001"},
        {0.7f, "111111011101101101101110110110"},
        {0.5f, "110101010101010101010101010101"},
        {0.0f, "100000000000000000000000000000"},
        {-0.25f, "000000000000000000000000000000"},
        {1.0f, "111111111111111111111111111111"},
        {1.5f, "111111111111111111111111111111"},
        {0.00390625f, "110000000000000000000000000000"},
        {0.99609375f, "111111111111111111111111111111"},
        // Sensitive to the inner sum being kept in double.
        {0.4f, "101010010100101001010010100101"},
    };
    for (const auto& c : cases) EXPECT_EQ(stream_after_conversion(c.input), c.stream) << c.input;
}

TEST(DeltaSigma, InnerSumIsNotRoundedSeparately) {
    // These inputs flip bits if input + reference x feedback is rounded to single
    // before it reaches the integrator; the exact model rounds only the total.
    for (float input : {0.4f, 0.15f, 0.24f, 0.28f, 0.35f, 0.48f}) {
        EXPECT_EQ(stream_after_conversion(input), kelvasto_test::exact_stream(input)) << input;
    }
}

TEST(DeltaSigma, MatchesTheExactModelAcrossASweep) {
    // Counting in integers gives each input one rounding instead of a growing error, and the range
    // passes both ends of 0 to 1.
    for (int k = -1000; k <= 2000; ++k) {
        const float input = static_cast<float>(k) / 1000.0f;
        ASSERT_EQ(stream_after_conversion(input), kelvasto_test::exact_stream(input)) << input;
    }
}

TEST(DeltaSigma, FeedbackCellEndsAsTheLastCycleLeftIt) {
    engine::BitRegister bits{};
    bits[0] = 1;
    bits[5] = 1;
    std::string stream;
    engine::run_bit_stream(0.7f, bits, 30,
                           [&](const engine::Cycle& cycle) { stream += cycle.bit ? '1' : '0'; });
    // A last bit of 1 leaves -1 in the cell and a 0 leaves 0, so the starting value of 1 must be
    // gone in either case.
    EXPECT_EQ(stream.back() == '1' ? -1 : 0, bits[0]);
    EXPECT_EQ(bits[5], 1) << "only cell 0 is the modulator's";
}

TEST(DeltaSigma, OverflowingIntegratorSaturatesAtInfinity) {
    // Adding the largest float twice overflows to infinity, and taking 1 from infinity changes
    // nothing, so the sign and the bit stay put.
    const float huge = std::numeric_limits<float>::max();
    EXPECT_EQ(stream_after_conversion(huge), std::string(30, '1'));
    EXPECT_EQ(stream_after_conversion(-huge), std::string(30, '0'));
}

TEST(DeltaSigma, EachBitReachesTheSinkAfterItsFeedbackIsStored) {
    engine::BitRegister bits{};
    std::string seen;
    // The sink reads the live register during the call, so the text holds pairs: "1-" for a 1 with
    // -1 already stored, "00" for a 0.
    engine::run_bit_stream(0.3f, bits, 30, [&](const engine::Cycle& cycle) {
        seen += std::string(cycle.bit ? "1" : "0") + (bits[0] == -1 ? "-" : "0");
    });
    for (std::size_t i = 0; i < seen.size(); i += 2) {
        EXPECT_EQ(seen[i] == '1', seen[i + 1] == '-') << "cycle " << i / 2 + 1;
    }
}

}  // namespace
