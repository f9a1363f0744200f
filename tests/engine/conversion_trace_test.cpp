// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversion_trace.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/conversion_report.h"
#include "support/exact.h"
#include "support/recording_surface.h"

namespace {

// Checks the recorded conversion step by step: successive approximation yields a code, and a
// one-bit feedback loop then yields a stream of bits. By default the code's last bit is the loop's
// first feedback, which links the two halves; a start from reset cuts that link. One input is
// traced by hand, then sweeps compare codes and streams with exact models and with the printed
// report. Floats are compared for equality throughout, so a change in rounding or in the order of
// operations can fail these tests.
std::string stream_of(const engine::ConversionTrace& trace) {
    std::string stream;
    for (const engine::Cycle& cycle : trace.cycles) stream += cycle.bit ? '1' : '0';
    return stream;
}

// Most significant bit first, padded with zeros to the full width: binary(5, 4) gives 0101.
std::string binary(std::uint32_t code, int bits) {
    std::string digits;
    for (int j = bits - 1; j >= 0; --j) digits += ((code >> j) & 1) != 0 ? '1' : '0';
    return digits;
}

TEST(ConversionTrace, WorkedExampleForTheDefaultInput) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    // 0.3 * 256 is 76.8, so trials up to 76 are kept. Each trial adds the next lower bit to the
    // code kept so far: 128 is dropped, 64 kept, 64+32=96 and 64+16=80 dropped, 64+8=72 and
    // 72+4=76 kept, 78 and 77 dropped.
    const std::uint32_t trials[] = {128, 64, 96, 80, 72, 76, 78, 77};
    const bool kept[] = {false, true, false, false, true, true, false, false};
    ASSERT_EQ(trace.steps.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const engine::SarStep& step = trace.steps[i];
        EXPECT_EQ(step.step, static_cast<int>(i) + 1);
        EXPECT_EQ(step.cell, 7 - static_cast<int>(i));
        EXPECT_EQ(step.trial_code, trials[i]);
        EXPECT_EQ(step.threshold, static_cast<float>(trials[i]) / 256.0f);
        EXPECT_EQ(step.kept, kept[i]);
        // A refused trial loses only its own bit: 96 falls back to 64.
        EXPECT_EQ(step.code_after, kept[i] ? trials[i] : trials[i] & ~(1u << step.cell));
    }
    EXPECT_EQ(trace.final_code, 76u);
    // The last bit of 76 is 0, so the first cycle gets no feedback.
    EXPECT_EQ(trace.first_feedback, 0);
    EXPECT_EQ(stream_of(trace), "100100100100010010010001001001");
    EXPECT_EQ(trace.ones, 10);
    // The integrator after the first ten cycles, and cycle 2's feedback.
    const float after[] = {0.300000012f,  -0.399999976f, -0.0999999642f, 0.200000048f,  -0.49999994f,
                           -0.199999928f, 0.100000083f,  -0.599999905f,  -0.299999893f, 0x1p-23f};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(trace.cycles[i].integrator_after, after[i]) << i;
    EXPECT_EQ(trace.cycles[1].feedback, -1);
    EXPECT_EQ(trace.cycles[1].integrator_before, trace.cycles[0].integrator_after);
}

TEST(ConversionTrace, OddCodeFeedsTheFirstCycle) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.7f);
    EXPECT_EQ(trace.final_code, 179u);
    EXPECT_EQ(trace.first_feedback, 1);
    EXPECT_EQ(trace.cycles[0].feedback, 1);
    // 0.7 * 256 is 179.2, giving the odd code 179, so the first cycle holds 0 + 0.7 + 1.
    EXPECT_EQ(trace.cycles[0].integrator_after, 1.70000005f);
}

// From reset the same conversion's stream starts with integrator 0 and no
// feedback, whatever the code's last bit; the code itself is the same.
TEST(ConversionTrace, StreamFromResetIgnoresTheCodesLastBit) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.7f, {}, engine::StreamStart::reset);
    EXPECT_EQ(trace.stream_start, engine::StreamStart::reset);
    EXPECT_EQ(trace.final_code, 179u);
    // first_feedback still reports the code's last bit; only the feedback applied in cycle 1
    // becomes 0.
    EXPECT_EQ(trace.first_feedback, 1);
    EXPECT_EQ(trace.cycles[0].feedback, 0);
    EXPECT_EQ(trace.cycles[0].integrator_before, 0.0f);
    EXPECT_EQ(trace.cycles[0].integrator_after, 0.699999988f);
    EXPECT_TRUE(trace.cycles[0].bit);
    for (int bits : {1, 8, 16}) {
        for (float input : {0.3f, 0.4f, 0.7f, -0.3f, 1.5f}) {
            const engine::ConversionTrace reset =
                engine::trace_conversion(input, {bits, 40}, engine::StreamStart::reset);
            EXPECT_EQ(stream_of(reset), kelvasto_test::exact_reset_stream(input, 40)) << input << " " << bits;
            EXPECT_EQ(reset.final_code, kelvasto_test::exact_code(input, bits)) << input << " " << bits;
        }
    }
}

// The trace and the printed report come from the same converters: equal codes and
// streams for every word length and a spread of inputs.
TEST(ConversionTrace, AgreesWithTheReportAndTheIdealConverter) {
    for (int bits = 1; bits <= 16; ++bits) {
        // Includes the smallest positive float, 255/256 (the top 8-bit threshold), and values
        // below 0 and from 1 upwards, which must clamp to the lowest and highest codes.
        for (float input : {-0.25f, 0.0f, 0x1p-149f, 0.3f, 0.4f, 0.5f, 0.7f, 0.99609375f, 1.0f, 1.5f}) {
            const engine::ConverterSettings settings{bits, 37};
            const engine::ConversionTrace trace = engine::trace_conversion(input, settings);
            // Scaling by a power of two is exact in double, so floor sees no rounding error.
            const double ideal = std::floor(static_cast<double>(input) * std::ldexp(1.0, bits));
            const double top = std::ldexp(1.0, bits) - 1;
            // Clamping comes before the cast, since converting a negative double to an unsigned
            // integer is undefined. At 8 bits, input 1.0 gives 256 and is held at 255.
            const auto expected_code =
                static_cast<std::uint32_t>(input < 0 ? 0.0 : (ideal > top ? top : ideal));
            EXPECT_EQ(trace.final_code, expected_code) << input << " at " << bits << " bits";
            for (const engine::SarStep& step : trace.steps) {
                EXPECT_EQ(static_cast<double>(step.threshold), step.trial_code / std::ldexp(1.0, bits));
            }

            kelvasto_test::RecordingSurface surface;
            engine::run_conversion_report(surface, forms::number_text(input), settings);
            const std::string heading = " A-D変換値 = ";
            const int step_lines = (bits + 1) / 2;  // two steps to a line, an odd last step alone
            // The code's line moves down with the number of step lines: 7 and 8 bits both take
            // four, 1 bit takes one.
            const float final_line_y =
                1450 + static_cast<float>(step_lines) * kelvasto_test::RecordingSurface::kLine;
            EXPECT_EQ(surface.line_at(final_line_y), heading + binary(trace.final_code, bits));
            EXPECT_EQ(surface.line_at(700 + kelvasto_test::RecordingSurface::kLine),
                      stream_of(trace) + "........");
        }
    }
}

TEST(ConversionTrace, DefaultStreamMatchesTheExactModel) {
    // The codes include even ones (0.4 gives 102) and odd ones (0.24 gives 61), so both first
    // feedbacks occur.
    for (float input : {0.4f, 0.15f, 0.24f, 0.28f, 0.35f, 0.48f, -0.3f, 2.0f}) {
        EXPECT_EQ(stream_of(engine::trace_conversion(input)), kelvasto_test::exact_stream(input)) << input;
    }
}

TEST(ConversionTrace, SettingsOutsideTheirRangesAreRefused) {
    EXPECT_THROW(engine::trace_conversion(0.3f, {0, 30}), std::invalid_argument);
    EXPECT_THROW(engine::trace_conversion(0.3f, {8, 4097}), std::invalid_argument);
    // The upper limits themselves, 16 bits and 4096 cycles, are accepted.
    EXPECT_EQ(engine::trace_conversion(0.3f, {16, 4096}).cycles.size(), 4096u);
}

}  // namespace
