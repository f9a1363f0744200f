// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/delta_sigma.h"
#include "engine/signal_input.h"
#include "mpfr_oracle.h"
#include "pattern_plan.h"
#include "recorded_conversion.h"
#include "verification.h"
#include "wide_int.h"

namespace {

using verify::decode;

// Entry i of both members belongs to cycle i + 1: the output bit and the pattern of the integrator
// stored in that cycle. So integrators[29] is the state after the last of 30 cycles.
struct ModelStream {
    std::string bits;
    std::vector<std::uint32_t> integrators;
};

// Chains the two converters: the successive approximation gives the code of the input, and its
// lowest bit (0 or 1) becomes the feedback of cycle 1. The word length touches the stream in no
// other way.
ModelStream model_stream(std::uint32_t input, int bits = 8, int cycles = 30) {
    const verify::Binary32 x = decode(input);
    const std::uint32_t code = verify::exact_sar_code(x, bits);
    ModelStream stream;
    // The callback takes the stored value as auto because exact_stream picks the 128-bit or the
    // 192-bit integer at run time, so the lambda must compile for both.
    verify::exact_stream(x, static_cast<int>(code & 1), cycles, [&](bool bit, const auto& stored) {
        stream.bits += bit ? '1' : '0';
        stream.integrators.push_back(stored.pattern());
    });
    return stream;
}

std::string repeated(char bit, int count) { return std::string(static_cast<std::size_t>(count), bit); }

// Runs on both widths, so every value here stays at or below bit 123, clear of the sign bit of the
// 128-bit integer.
template <class Int>
void check_carries_and_bits() {
    // Sixty-four ones plus 1 is 2^64: the carry must leave the lowest 64 bits empty and set bit
    // 64, which gives a width of 65.
    const Int low_ones = Int::shifted(~std::uint64_t{0}, 0);
    const Int carried = low_ones + Int::power_of_two(0);
    EXPECT_EQ(carried.bit_width(), 65);
    EXPECT_TRUE(carried.bit(64));
    EXPECT_FALSE(carried.any_below(64));
    EXPECT_TRUE((-carried).negative());
    EXPECT_TRUE((carried + -carried).zero());
    // The borrow goes the other way: 2^100 - 1 is a hundred ones, so taking 1 away must ripple
    // through every bit below 100.
    EXPECT_EQ((Int::power_of_two(100) + -Int::power_of_two(0)).bit_width(), 100);

    const Int straddling = Int::shifted(0xF00000000000000F, 60);  // bits 60..63 and 120..123
    EXPECT_EQ(straddling.bit_width(), 124);
    EXPECT_EQ(straddling.bits_from(60), 0xF00000000000000FU);
    // Bits 120..123 read from bit 90 land at 30..33, and 0xF << 30 is 0x3C0000000.
    EXPECT_EQ(straddling.bits_from(90), 0x3C0000000U);
    // The argument of any_below is exclusive: 61 takes in bit 60, the lowest one set, while 60
    // stops just short of it.
    EXPECT_TRUE(straddling.any_below(61));
    EXPECT_FALSE(straddling.any_below(60));
    // Clearing below 64 removes the group at 60..63 and keeps the one at 120..123, which shows up
    // at 60..63 when read from bit 60.
    EXPECT_EQ(straddling.cleared_below(64).bits_from(60), 0xF000000000000000U);
    EXPECT_EQ((-(-straddling)).bits_from(60), 0xF00000000000000FU);
}

TEST(WideInt, CarriesAndBitsCrossWords) {
    check_carries_and_bits<verify::Int128>();
    check_carries_and_bits<verify::Int192>();

    // The 192-bit integer's own seam at bit 128.
    using Int = verify::Int192;
    // (2^64 - 1) * 2^64 + (2^64 - 1) + 1 is 2^128, so a single 1 has to carry through 128 set
    // bits.
    const Int seam =
        Int::shifted(~std::uint64_t{0}, 64) + Int::shifted(~std::uint64_t{0}, 0) + Int::power_of_two(0);
    EXPECT_EQ(seam.bit_width(), 129);
    EXPECT_FALSE(seam.any_below(128));
    const Int high = Int::shifted(0xABCD, 140) + Int::power_of_two(3);
    EXPECT_EQ(high.bits_from(140), 0xABCDU);
    EXPECT_EQ(high.bits_from(100), std::uint64_t{0xABCD} << 40);
    // Only the lone bit 3 makes this true, since 0xABCD starts at bit 140. Clearing below 130 must
    // drop that bit and leave bit 140, the lowest bit of 0xABCD, as it was.
    EXPECT_TRUE(high.any_below(140));
    EXPECT_FALSE(high.cleared_below(130).any_below(140));
    EXPECT_TRUE(high.cleared_below(130).bit(140));
    EXPECT_TRUE((-high).negative());
    EXPECT_TRUE((high + -high).zero());
}

// Needs the 192-bit integer: FLT_MAX in units of 1 is 128 bits wide, and store() throws for a
// finite result wider than kBits - 3.
TEST(ExactModel, StoresRoundOnceToBinary32) {
    using Int = verify::Int192;
    const struct {
        std::uint64_t units;
        int shift;  // the exact value is units * 2^shift units
        int unit;
        std::uint32_t pattern;
    } cases[] = {
        {(1 << 24) + 1, 0, 0, 0x4B800000},     // tie, to even: 2^24
        {(1 << 24) + 3, 0, 0, 0x4B800002},     // tie, to even: 2^24 + 4
        {(1 << 25) + 7, 0, 0, 0x4C000002},     // above the tie: 2^25 + 8
        {(1 << 25) - 1, 103, 0, 0x7F800000},   // FLT_MAX + half an ulp ties to 2^128: infinity
        {(1 << 24) - 1, 104, 0, 0x7F7FFFFF},   // FLT_MAX itself
        {(1 << 23) - 1, 0, -149, 0x007FFFFF},  // the largest subnormal
        {1 << 23, 0, -149, 0x00800000},        // the smallest normal
        {(1 << 24) + 1, 0, -149, 0x01000000},  // 2^-125 + 2^-149 ties down to 2^-125
        {1, 0, -149, 0x00000001},              // the lowest subnormal
        {0, 0, -20, 0x00000000},               // an exact zero is +0
    };
    for (const auto& c : cases) {
        // For 2^24 + 1 one bit is dropped and the kept part is even, so the nudge is 0 and
        // clearing gives 2^24. For 2^24 + 3 the kept part is odd, the nudge is 1, and the sum 2^24
        // + 4 is what remains.
        const verify::Stored<Int> stored = verify::store(Int::shifted(c.units, c.shift), c.unit);
        EXPECT_EQ(stored.pattern(), c.pattern) << c.units << " * 2^" << c.shift;
        const verify::Stored<Int> negated = verify::store(-Int::shifted(c.units, c.shift), c.unit);
        // store() rounds the magnitude and puts the sign back afterwards, so a negated value must
        // differ in the sign bit alone. Zero is the exception, because the model has no -0 to
        // store.
        EXPECT_EQ(negated.pattern(), c.units == 0 ? 0 : c.pattern | 0x80000000) << "-" << c.units;
    }
    // FLT_MAX + half an ulp - 1 stays finite.
    const Int below_tie = Int::shifted((1 << 25) - 1, 103) + -Int::power_of_two(0);
    // The 104 dropped bits hold 2^103 - 1, one short of half. The kept part is odd, so the nudge
    // is 2^103, and the two add up to 2^104 - 1, which does not carry. One unit more would carry
    // and give infinity.
    EXPECT_EQ(verify::store(below_tie, 0).pattern(), 0x7F7FFFFFU);
}

// For inputs from 0 up to full scale the code is x * 2^bits rounded down: 0.3 * 256 = 76.8 gives
// 76, kept as 64 + 8 + 4 while the trials 128, 96, 80, 78 and 77 are refused. Larger inputs keep
// every cell and negative ones keep none. The pairs one pattern apart pin the comparison as >=,
// with equality setting the cell.
TEST(ExactModel, SuccessiveApproximationCodes) {
    const struct {
        std::uint32_t input;
        int bits;
        std::uint32_t code;
    } cases[] = {
        {0x3E99999A, 8, 0x4C},     // 0.3
        {0x3ECCCCCD, 8, 0x66},     // 0.4
        {0x3B800000, 8, 1},        // 1/256
        {0x3B7FFFFF, 8, 0},        // just below 1/256
        {0x3F7F0000, 8, 0xFF},     // 255/256
        {0x3F7FFF00, 16, 0xFFFF},  // 65535/65536
        {0x3F7FFEFF, 16, 0xFFFE},  // just below it
        {0x3F000000, 1, 1},        // 0.5
        {0x3EFFFFFF, 1, 0},        // just below 0.5
        {0x3F800000, 8, 0xFF},     // 1.0
        {0x00000000, 8, 0},        // +0
        {0x80000000, 8, 0},        // -0
        {0x00000001, 8, 0},        // the lowest subnormal
        {0xBE800000, 8, 0},        // -0.25
        {0x7F7FFFFF, 12, 0xFFF},   // FLT_MAX
        {0x7F800000, 8, 0xFF},     // +inf
        {0xFF800000, 8, 0},        // -inf
        {0x7FC00000, 8, 0},        // NaN compares false
        {0xFFFFFFFF, 16, 0},       // negative NaN
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verify::exact_sar_code(decode(c.input), c.bits), c.code) << std::hex << c.input;
    }
}

TEST(ExactModel, StreamsOfHandCheckedInputs) {
    // 0.4f is 13421773 * 2^-25. Cycle 2 stores 2x - 1 = -3355443 * 2^-24 exactly
    // (0xBE4CCCCC); rounding x - 1 first would tie 1 - x to 10066330 * 2^-24 and
    // store -0.200000018 (0xBE4CCCCE), the fault this model is here to expose.
    const ModelStream point_four = model_stream(0x3ECCCCCD);
    // Apart from rounding, the integrator after cycle n is n * x less the number of ones before
    // that cycle. At cycle 30 that is 12 - 12, so the bit hangs on the sum not falling below zero.
    EXPECT_EQ(point_four.bits, "101010010100101001010010100101");
    EXPECT_EQ(point_four.integrators[0], 0x3ECCCCCDU);
    EXPECT_EQ(point_four.integrators[1], 0xBE4CCCCCU);

    // 2^-25: cycle 2 stores 2^-24 - 1 exactly; cycle 3's sum 1.5 * 2^-24 - 1 ties
    // between -(1 - 2^-24) and the even -(1 - 2^-23), which it keeps from then on.
    const ModelStream tiny = model_stream(0x33000000);
    EXPECT_EQ(tiny.bits, "1" + repeated('0', 29));
    EXPECT_EQ(tiny.integrators[1], 0xBF7FFFFFU);
    EXPECT_EQ(tiny.integrators[2], 0xBF7FFFFEU);
    // Each later sum is 2^-25 away from the stored value, again a tie, and the stored significand
    // is even, so the integrator never moves. Checking the last cycle shows that it holds.
    EXPECT_EQ(tiny.integrators[29], 0xBF7FFFFEU);

    // -2^-25 never reaches a 1: its integrator counts down k * 2^-25 exactly.
    const ModelStream negative_tiny = model_stream(0xB3000000);
    EXPECT_EQ(negative_tiny.bits, repeated('0', 30));
    // The code is 0 and no bit is ever 1, so the feedback stays 0 and nothing but x is added.
    EXPECT_EQ(negative_tiny.integrators[2], 0xB3C00000U);  // -3 * 2^-25

    // The lowest subnormal: x, then 2^-148 - 1 rounds to -1 and stays there.
    const ModelStream subnormal = model_stream(0x00000001);
    // With the unit at 2^-149 the feedback of 1 is 2^149 units. The bound at 30 cycles is 5 + 1 +
    // 2 + 149 = 157 bits, so this stream runs on the 192-bit integer.
    EXPECT_EQ(subnormal.bits, "1" + repeated('0', 29));
    EXPECT_EQ(subnormal.integrators[0], 0x00000001U);
    EXPECT_EQ(subnormal.integrators[1], 0xBF800000U);
    EXPECT_EQ(subnormal.integrators[29], 0xBF800000U);
    // A negative subnormal adds up exactly: -30 * 2^-149 after 30 cycles.
    EXPECT_EQ(model_stream(0x80000001).integrators[29], 0x8000001EU);

    // FLT_MAX: FLT_MAX + 1 rounds back to FLT_MAX; 2 FLT_MAX - 1 overflows.
    const ModelStream huge = model_stream(0x7F7FFFFF);
    EXPECT_EQ(huge.bits, repeated('1', 30));
    // The code is 0xFF, which is odd, so cycle 1 adds +1. Later cycles subtract 1, and the sum of
    // cycle 2 is the first to overflow.
    EXPECT_EQ(huge.integrators[0], 0x7F7FFFFFU);
    EXPECT_EQ(huge.integrators[1], 0x7F800000U);
    const ModelStream negative_huge = model_stream(0xFF7FFFFF);
    EXPECT_EQ(negative_huge.bits, repeated('0', 30));
    EXPECT_EQ(negative_huge.integrators[1], 0xFF800000U);
    // 1.5 * 2^126: 3 * 2^126 - 1 rounds to 3 * 2^126, and 4.5 * 2^126 - 1 overflows.
    const ModelStream late_overflow = model_stream(0x7EC00000);
    EXPECT_EQ(late_overflow.integrators[1], 0x7F400000U);
    EXPECT_EQ(late_overflow.integrators[2], 0x7F800000U);

    EXPECT_EQ(model_stream(0x7F800000).bits, repeated('1', 30));
    EXPECT_EQ(model_stream(0x7F800000).integrators[29], 0x7F800000U);
    EXPECT_EQ(model_stream(0xFF800000).bits, repeated('0', 30));
    EXPECT_EQ(model_stream(0xFF800000).integrators[29], 0xFF800000U);
    // A quiet NaN, one with the quiet bit clear and a negative one. Each compares false against
    // every threshold and against 0, so the code and all bits are 0, and pattern() folds them into
    // one stored pattern.
    for (const std::uint32_t nan : {0x7FC00000U, 0x7F800001U, 0xFFFFFFFFU}) {
        const ModelStream stream = model_stream(nan);
        EXPECT_EQ(stream.bits, repeated('0', 30)) << std::hex << nan;
        EXPECT_EQ(stream.integrators[29], 0x7FC00000U) << std::hex << nan;
    }

    // An odd code feeds 1 into cycle 1: 1/256 stores 1 + 2^-8 first.
    const ModelStream odd = model_stream(0x3B800000);
    EXPECT_EQ(odd.integrators[0], 0x3F808000U);
    // Cycle 2 stores 1 + 2^-8 + 2^-8 - 1 = 2^-7, a second 1. Cycle 3 falls to 3/256 - 1, and steps
    // of 1/256 cannot climb back to 0 within the 30 cycles.
    EXPECT_EQ(odd.bits, "110000000000000000000000000000");
}

// Both sides of the 128-bit/192-bit choice, the edges of the binades where it
// falls, the subnormals, FLT_MAX and every sign and exponent.
std::vector<verify::Chunk> oracle_plan() {
    std::vector<verify::Chunk> plan;
    for (const int bits : {1, 8, 16}) {
        const auto sample = verify::stratified_sample(bits, {30, 200}, 24);
        plan.insert(plan.end(), sample.begin(), sample.end());
    }
    for (const std::uint32_t sign : {0U, 0x80000000U}) {
        // At 30 cycles the 128-bit integer serves biased exponents 33 to 244: the bound is 158 -
        // 33 = 125 bits at the lower end and 5 + 118 + 2 = 125 at the upper, the most it may be.
        // 32 and 245 are the first to need 192 bits. 0 holds zero and the subnormals, 254 ends at
        // FLT_MAX.
        for (const std::uint32_t biased : {0U, 1U, 31U, 32U, 33U, 244U, 245U, 246U, 254U}) {
            const std::uint32_t base = sign | biased << 23;
            plan.push_back(verify::Chunk{8, 30, base, 1, 64});
            // 0x7FFFC0 is 64 short of the next exponent, so 64 patterns from here end on the
            // largest significand, 0x7FFFFF.
            plan.push_back(verify::Chunk{8, 30, base + 0x7FFFC0, 1, 64});
        }
    }
    // 4096 cycles add 8 bits to the bound of 30 cycles, so the switch to the wider integer falls
    // at other exponents here: below biased 41 instead of below 33.
    plan.push_back(verify::Chunk{8, 4096, 0x00000001, 0x01000193, 200});  // long streams across the range
    return plan;
}

TEST(ExactModel, AgreesWithMpfrOnASample) {
    const std::vector<verify::Chunk> plan = oracle_plan();
    const verify::Tally tally = verify::model_against_mpfr(plan, 4);
    EXPECT_TRUE(tally.errors.empty());
    // Without this count a run that skipped patterns would also report no mismatches.
    EXPECT_EQ(tally.checked, verify::pattern_count(plan));
    EXPECT_EQ(tally.mismatches, 0U);
    for (const verify::Mismatch& m : tally.first)
        ADD_FAILURE() << std::hex << m.input << "\n  MPFR  " << m.expected << "\n  model " << m.got;
}

TEST(Comparison, ReportsTheFirstDifferingCycle) {
    const auto recorded = [](std::uint32_t code, const std::string& bits, std::uint32_t last_integrator) {
        verify::RecordedConversion conversion(true);
        conversion.start(code, 4);
        // Every integrator but the last is 1.0 in each recording, so two recordings with the same
        // bits can differ only in the last cycle.
        for (std::size_t i = 0; i < bits.size(); ++i)
            conversion.record(bits[i] == '1', i + 1 == bits.size() ? last_integrator : 0x3F800000);
        return conversion;
    };
    const verify::RecordedConversion expected = recorded(5, "1101", 0x7FC00000);
    EXPECT_FALSE(verify::compare(1, 4, expected, recorded(5, "1101", 0x7FC00001)));  // NaN is NaN
    const struct {
        // Each case changes one thing against the expected recording: the code, the bit of cycle
        // 3, the last integrator, or the number of cycles. The text shown is only the start of the
        // message.
        verify::RecordedConversion got;
        const char* shown;
    } cases[] = {
        {recorded(4, "1101", 0x7FC00000), "code 0100, 4 cycles, stream 1101"},
        {recorded(5, "1111", 0x7FC00000), "code 0101, 4 cycles, stream 1111, integrator after cycle 3"},
        {recorded(5, "1101", 0x00000000),
         "code 0101, 4 cycles, stream 1101, integrator after cycle 4 0x00000000"},
        {recorded(5, "110", 0x7FC00000), "code 0101, 3 cycles, stream 110"},
    };
    for (const auto& c : cases) {
        const auto mismatch = verify::compare(1, 4, expected, c.got);
        // Must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(mismatch) << c.shown;
        // rfind with position 0 can match only at the start, so this tests for a prefix and lets
        // further text follow.
        EXPECT_EQ(mismatch->got.rfind(c.shown, 0), 0U) << mismatch->got;
    }

    verify::RecordedConversion overrun(false);
    // One cycle is announced, so the first record fits and the second must throw.
    overrun.start(0, 1);
    overrun.record(true, 0);
    EXPECT_THROW(overrun.record(true, 0), std::length_error);
}

// Every word length: each threshold with its neighbours, where a comparison off by
// the least amount shows (at 16 bits a tolerance of 1e-12 decides 2^-16 - 2^-40
// wrongly), a random sample of [0, 1] by binade, and every sign and exponent.
std::vector<verify::Chunk> engine_sample_plan() {
    std::vector<verify::Chunk> plan;
    const auto add = [&plan](const std::vector<verify::Chunk>& chunks) {
        plan.insert(plan.end(), chunks.begin(), chunks.end());
    };
    for (int bits = 1; bits <= 16; ++bits) {
        // Binary32 values just below 2^-16 are 2^-40 apart, about 9.1e-13. That is less than
        // 1e-12, so only the nearest neighbours of a threshold can expose so small a tolerance.
        add(verify::thresholds_and_neighbours(bits, 30));
        add(verify::random_sample_below_one(bits, 30, 256, static_cast<std::uint32_t>(bits)));
        add(verify::stratified_sample(bits, {30}, 64));
    }
    return plan;
}

TEST(Verification, FindsNoFaultInTheEngineOnASample) {
    const std::vector<verify::Chunk> plan = engine_sample_plan();
    // The model is the reference here; the MPFR test above checks the model itself, so a failure
    // there puts the results of this test in doubt too.
    const verify::Tally tally = verify::engine_against_model(plan, false, 4);
    EXPECT_TRUE(tally.errors.empty());
    EXPECT_EQ(tally.checked, verify::pattern_count(plan));
    EXPECT_EQ(tally.mismatches, 0U);
    for (const verify::Mismatch& m : tally.first)
        ADD_FAILURE() << std::hex << m.input << ", " << std::dec << m.bits << " bits\n  model  " << m.expected
                      << "\n  engine " << m.got;
}

}  // namespace

// The modulator of either order on moving inputs, its samples taken as the engine
// rounded them, against the engine bit for bit and integrator for integrator.
struct ModulatorRun {
    std::string bits;
    // Stored patterns of the two integrators, one per cycle. At order 1 second is all zeros in
    // both kinds of run, so the same comparison serves both orders.
    std::vector<std::uint32_t> first, second;
};

// Samples pass by bit pattern, so nothing is rounded on the way in. They must be finite, or
// exact_modulator throws.
ModulatorRun model_modulator(int order, const std::vector<float>& samples, int first_feedback) {
    std::vector<verify::Binary32> decoded;
    decoded.reserve(samples.size());
    for (float x : samples) decoded.push_back(decode(std::bit_cast<std::uint32_t>(x)));
    ModulatorRun run;
    verify::exact_modulator(order, decoded, first_feedback, [&](bool bit, const auto& u1, const auto& u2) {
        run.bits += bit ? '1' : '0';
        run.first.push_back(u1.pattern());
        run.second.push_back(u2.pattern());
    });
    return run;
}

ModulatorRun engine_modulator(int order, const std::vector<float>& samples, std::int16_t first_feedback) {
    ModulatorRun run;
    engine::run_modulator(
        order, samples, static_cast<int>(samples.size()), first_feedback,
        [&](const engine::ModulatorCycle& cycle) {
            run.bits += cycle.bit ? '1' : '0';
            // Comparing patterns is stricter than comparing floats: an engine that stored -0 would
            // differ from the model, whose zeros are all +0.
            run.first.push_back(std::bit_cast<std::uint32_t>(cycle.after[0]));
            run.second.push_back(order == 2 ? std::bit_cast<std::uint32_t>(cycle.after[1]) : 0);
        });
    return run;
}

TEST(ExactModel, SecondOrderOnAHandCheckedInput) {
    // 0.5 from reset: u1 = u1 + 0.5 + v, u2 = u2 + u1 + v, worked by hand.
    const ModulatorRun run = model_modulator(2, std::vector<float>(12, 0.5f), 0);
    // After cycle 4 the state is u1 = 0, u2 = -1 with feedback 0, and cycle 8 ends in the same
    // state. From cycle 5 on the bits therefore repeat 0110.
    EXPECT_EQ(run.bits, "101001100110");
    const float u1[] = {0.5f, 0, 0.5f, 0, 0.5f, 1, 0.5f, 0};
    const float u2[] = {0.5f, -0.5f, 0, -1, -0.5f, 0.5f, 0, -1};
    // Eight cycles are enough for the integrators: they cover the start and one full period, and
    // the bits above cover the remaining four.
    for (std::size_t k = 0; k < std::size(u1); ++k) {
        EXPECT_EQ(run.first[k], std::bit_cast<std::uint32_t>(u1[k])) << "cycle " << k + 1;
        EXPECT_EQ(run.second[k], std::bit_cast<std::uint32_t>(u2[k])) << "cycle " << k + 1;
    }
}

TEST(ExactModel, BothOrdersAgreeWithTheEngineOnMovingInputs) {
    using engine::SignalShape;
    const struct {
        SignalShape shape;
        double amplitude, offset, frequency;
        // Even at 65,536 cycles and order 2, a sample as fine as 2^-149 fits: 17 + 1 + 2 + 149
        // bits for the first integrator and 18 more for the second make 187, within the 189 that
        // exact_modulator accepts.
        int cycles;
    } inputs[] = {
        {SignalShape::sine, 0.3, 0.5, 31.0 / 65536, 65536},
        {SignalShape::sine, 0.45, 0.5, 31.0 / 65536, 65536},  // the second order follows it
        {SignalShape::sine, 0.4, 0.5, 0.013, 4096},
        {SignalShape::sine, 0.29, 0.3, 1.0 / 3, 3000},  // passes near 0, where the units are finest
        {SignalShape::triangle, 0.35, 0.45, 7.0 / 1024, 8192},
        {SignalShape::step, 0.2, 0.5, 0.5, 1000},
        {SignalShape::constant, 0, 0.4, 0.5, 4096},  // an idle pattern with tones
        {SignalShape::constant, 0, 0.1234567, 0.5, 64},
    };
    for (const auto& input : inputs) {
        engine::SignalSettings settings;
        settings.shape = input.shape;
        settings.amplitude = input.amplitude;
        settings.offset = input.offset;
        settings.frequency = input.frequency;
        settings.cycles = input.cycles;
        // Both sides read this one vector, so rounding in the signal generator cannot cause a
        // difference between them.
        const std::vector<float> samples = engine::signal_samples(settings);
        for (int order : {1, 2}) {
            // 0 and 1 are the two first feedbacks that the lowest bit of a code can give.
            for (std::int16_t start : {std::int16_t{0}, std::int16_t{1}}) {
                const ModulatorRun expected = model_modulator(order, samples, start);
                const ModulatorRun got = engine_modulator(order, samples, start);
                const std::string where = std::string(engine::shape_name(input.shape)) + " order " +
                                          std::to_string(order) + " from " + std::to_string(start);
                ASSERT_EQ(got.bits, expected.bits) << where;
                // Equal bits are not enough: a rounding difference in an integrator stays hidden
                // until it changes the sign at some cycle, so the stored patterns are compared as
                // well.
                ASSERT_EQ(got.first, expected.first) << where;
                ASSERT_EQ(got.second, expected.second) << where;
            }
        }
    }
}
