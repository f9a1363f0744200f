// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stream_period.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/signal_trace.h"

namespace {

// Checks the search for a repeating pattern in a one-bit stream. Streams typed as text have a
// period and start that can be counted by hand; streams the engine traces from a constant or a
// sine show the same search on real output. Both kinds go through repeating_period(), whose empty
// result means that no pattern repeats often enough.
std::vector<std::uint8_t> bits_of(const std::string& text) {
    std::vector<std::uint8_t> bits;
    for (char c : text) bits.push_back(c == '1' ? 1 : 0);
    return bits;
}

engine::SignalTrace constant_trace(double input, int order, int cycles = engine::SignalSettings::kMaxCycles) {
    engine::SignalSettings settings;
    settings.shape = engine::SignalShape::constant;
    settings.offset = input;
    settings.order = order;
    settings.cycles = cycles;
    return engine::trace_signal(settings);
}

TEST(StreamPeriod, FindsThePatternAndWhereItStarts) {
    const struct {
        const char* bits;
        std::size_t period;
        // Index, from 0, of the bit where the pattern begins to hold. In the first case zeros fill
        // bits 0 to 9 and the last of them already fits 0101…, so the start is 9, not 10.
        std::size_t first;
    } cases[] = {
        {"0000000000101010101010101010", 2, 9},  // settles after a run of zeros
        {"110110110110110110110110", 3, 0},
        {"1111111111111111", 1, 0},
        {"01110011100111001110011100111001110011100111", 5, 0},
    };
    for (const auto& c : cases) {
        const auto found = engine::repeating_period(bits_of(c.bits));
        // Stops the test here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(found.has_value()) << c.bits;
        EXPECT_EQ(found->period, c.period) << c.bits;
        EXPECT_EQ(found->first_cycle, c.first) << c.bits;
    }
}

TEST(StreamPeriod, NoneWithoutEnoughRepeats) {
    // Over its last half the pattern 1100101 shows once and a bit: no idle tone.
    EXPECT_FALSE(engine::repeating_period(bits_of("11001011100101110")).has_value());
    EXPECT_FALSE(engine::repeating_period(bits_of("1")).has_value());
    // An empty stream has to give an empty result, just as a single bit does.
    EXPECT_FALSE(engine::repeating_period({}).has_value());
}

TEST(StreamPeriod, ConstantInputsGiveIdleTonesAMovingInputNone) {
    const auto four_tenths = engine::repeating_period(constant_trace(0.4, 1).bits);
    ASSERT_TRUE(four_tenths.has_value());
    EXPECT_EQ(four_tenths->period, 5u);  // 0.4 = 2/5: two ones in every five bits
    const auto half = engine::repeating_period(constant_trace(0.5, 2).bits);
    ASSERT_TRUE(half.has_value());
    EXPECT_EQ(half->period, 4u);  // 10 1001 1001 …: 1001 from the third bit on
    EXPECT_EQ(half->first_cycle, 2u);

    engine::SignalSettings sine;  // 31 periods of a sine over 65,536 cycles
    EXPECT_FALSE(engine::repeating_period(engine::trace_signal(sine).bits).has_value());
}

}  // namespace
