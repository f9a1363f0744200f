// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/signal_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/bit_filters.h"
#include "engine/conversion_trace.h"

namespace {

using engine::SignalSettings;
using engine::SignalShape;

// Exercises the path from settings to input samples, through a first or second order modulator, to
// a bit stream and its two running filters, the moving average and sinc². Many checks reach one
// result by two routes, in a single call and in steps, in parts or over an older trace, and ask
// for exact equality, so a shortcut that shifts even the last rounding fails. Others compare with
// hand-worked values, with sums written from the filters' definitions or with the single
// conversion's trace. settings_of leaves the filter lengths at their defaults, and tests that need
// others set them afterwards.
SignalSettings settings_of(SignalShape shape, double amplitude, double offset, double frequency, int cycles,
                           int order = 1) {
    SignalSettings settings;
    settings.shape = shape;
    settings.amplitude = amplitude;
    settings.offset = offset;
    settings.frequency = frequency;
    settings.cycles = cycles;
    settings.order = order;
    return settings;
}

std::string bits_of(const engine::SignalTrace& trace) {
    std::string bits;
    for (auto bit : trace.bits) bits += bit != 0 ? '1' : '0';
    return bits;
}

TEST(SignalTrace, FirstOrderFromResetIsTheMainWindowsStreamWhereTheLastCodeBitIs0) {
    int compared = 0;
    for (int k = 0; k <= 1000; ++k) {
        const float input = static_cast<float>(k) / 1000.0f;
        const engine::ConversionTrace window = engine::trace_conversion(input, {8, 4096});
        const engine::SignalTrace reset =
            engine::trace_signal(settings_of(SignalShape::constant, 0, input, 0.5, 4096));
        // The input travels as a double offset and comes back as a float; a change in that round
        // trip would make the stream comparison meaningless.
        ASSERT_EQ(reset.samples.front(), input);
        std::string window_bits;
        for (const auto& cycle : window.cycles) window_bits += cycle.bit ? '1' : '0';
        if ((window.final_code & 1) == 0) {
            ASSERT_EQ(bits_of(reset), window_bits) << input;
            ++compared;
        } else {
            // The leftover 1 is cycle 1's feedback in the window, never from reset.
            EXPECT_EQ(window.cycles.front().feedback, 1) << input;
            EXPECT_EQ(reset.cycle(0).feedback, 0) << input;
        }
    }
    // Guards against an empty pass: without this count the test would succeed even if no code were
    // ever even.
    EXPECT_GT(compared, 400);  // about half the inputs have an even code
    const engine::SignalTrace reset =
        engine::trace_signal(settings_of(SignalShape::constant, 0, 0.3, 0.5, 64));
    // The same thirty digits as the single conversion of 0.3, here as the start of a 64 cycle run,
    // the shortest that the settings allow.
    EXPECT_EQ(bits_of(reset).substr(0, 30), "100100100100010010010001001001");
}

TEST(SignalTrace, InputShapesAtTheirQuarterPeriods) {
    const struct {
        SignalShape shape;
        std::vector<float> first;  // the first eight samples at 1/8 of the clock
    } cases[] = {
        {SignalShape::constant, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {SignalShape::sine,
         {0.5f, static_cast<float>(0.5 + 0.4 * 0.70710678118654752), 0.9f,
          static_cast<float>(0.5 + 0.4 * 0.70710678118654752), 0.5f,
          static_cast<float>(0.5 - 0.4 * 0.70710678118654752), 0.1f,
          static_cast<float>(0.5 - 0.4 * 0.70710678118654752)}},
        {SignalShape::triangle, {0.5f, 0.7f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f, 0.3f}},
    };
    // At 1/8 of the clock a period is eight samples, so the peak 0.5 + 0.4 = 0.9 falls on sample 2
    // and the trough 0.1 on sample 6. One sample in, the triangle is halfway up: 0.5 + 0.4 x 0.5 =
    // 0.7.
    for (const auto& c : cases) {
        const std::vector<float> samples = engine::signal_samples(settings_of(c.shape, 0.4, 0.5, 0.125, 64));
        ASSERT_EQ(samples.size(), 64U);
        for (std::size_t n = 0; n < c.first.size(); ++n) {
            EXPECT_NEAR(samples[n], c.first[n], 1e-7f) << engine::shape_name(c.shape) << " sample " << n;
            // Equality can be exact here because multiples of 0.125 have no rounding, so the phase
            // returns to the very same value after eight samples.
            EXPECT_EQ(samples[n + 8], samples[n]) << engine::shape_name(c.shape) << " repeats after a period";
        }
    }
    // The step sits at offset minus amplitude for the first half of the run and at offset plus
    // amplitude from the middle on, so with 100 cycles index 49 is the last low sample and 50 the
    // first high one.
    const std::vector<float> step =
        engine::signal_samples(settings_of(SignalShape::step, 0.2, 0.5, 0.5, 100));
    EXPECT_EQ(step[49], 0.3f);
    EXPECT_EQ(step[50], 0.7f);
}

// Every input is clocked, whatever it does to the integrators; the first cycles past
// each order's bound are the exact model's (tests/verify), worked from the stored sums.
TEST(SignalTrace, EveryInputIsClockedAndItsOverloadFoundFromTheIntegrators) {
    const struct {
        SignalShape shape;
        double amplitude, offset;
        int order;
        int first_overloaded;  // 0: none
    } cases[] = {
        {SignalShape::sine, 0.45, 0.5, 2, 0},  // followed, though outside 0.1 to 0.9
        {SignalShape::sine, 0.3, 0.5, 1, 0},
        {SignalShape::constant, 0, 1.0, 1, 0},   // u1 = 1 at every cycle: at the bound, not past it
        {SignalShape::constant, 0, -0.2, 1, 6},  // u1 falls by 0.2 a cycle: -1.2 at cycle 6
        {SignalShape::constant, 0, 1.5, 1, 1},   // 1.5 at once
        {SignalShape::constant, 0, 1.2, 2, 18},  // u2 passes 32 at cycle 18
    };
    for (const auto& c : cases) {
        const engine::SignalTrace trace =
            engine::trace_signal(settings_of(c.shape, c.amplitude, c.offset, 0.25, 64, c.order));
        SCOPED_TRACE(std::to_string(c.amplitude) + " around " + std::to_string(c.offset) + ", order " +
                     std::to_string(c.order));
        EXPECT_EQ(trace.bits.size(), 64U);
        EXPECT_EQ(trace.integrators.size(), 64U);
        EXPECT_EQ(trace.moving_average.size(), 64U);
        EXPECT_EQ(trace.overload ? trace.overload->first_cycle : 0, c.first_overloaded);
    }
}

// The first cycle past the bound either way, and the largest magnitude with its sign.
TEST(SignalTrace, AnOverloadIsTheFirstCyclePastTheBoundAndTheLargestIntegrator) {
    const std::vector<std::array<float, 2>> integrators{{0.5f, 0}, {-1.0f, 0}, {0.25f, 0}, {-1.5f, 0},
                                                        {3.0f, 0}, {-4.0f, 0}, {0.0f, 0}};
    const auto first = engine::find_overload(1, integrators);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->first_cycle, 4);
    EXPECT_EQ(first->largest, -4.0f);
    EXPECT_EQ(first->largest_cycle, 6);
    // The second order reads both integrators against its own bound, 32.
    const std::vector<std::array<float, 2>> second{{1.5f, 31.0f}, {-33.0f, 2.0f}, {0.0f, -40.0f}};
    const auto overload = engine::find_overload(2, second);
    ASSERT_TRUE(overload.has_value());
    EXPECT_EQ(overload->first_cycle, 2);
    EXPECT_EQ(overload->largest, -40.0f);
    EXPECT_FALSE(engine::find_overload(2, std::span(second).first(1)).has_value());
    EXPECT_FALSE(engine::find_overload(1, std::span(integrators).first(3)).has_value());
}

TEST(BitFilters, StartEmptyAndAverageTheBits) {
    const std::vector<std::uint8_t> bits = {1, 0, 1, 1, 0, 0};
    // Bits before the first count as 0 and the divisor stays at the full length, so the first
    // output is (0 + 1) / 2 = 0.5 rather than 1.
    EXPECT_EQ(engine::moving_average(bits, 2), (std::vector<double>{0.5, 0.5, 0.5, 1, 0.5, 0}));
    // Sums of two: 1 1 1 2 1 0; of those two at a time: 1 2 2 3 3 1; over 4.
    EXPECT_EQ(engine::sinc2_filter(bits, 2), (std::vector<double>{0.25, 0.5, 0.5, 0.75, 0.75, 0.25}));

    // A constant 0.25 gives 1000 repeated from reset: whole periods average to it exactly.
    const engine::SignalTrace trace =
        engine::trace_signal(settings_of(SignalShape::constant, 0, 0.25, 0.5, 256));
    // At length 64 the sinc² filter reaches back 2 x 64 - 1 = 127 bits, so from index 128 on both
    // the empty start and the first cycle lie outside its span.
    for (std::size_t n = std::size_t{2} * 64; n < 256; ++n) {
        ASSERT_EQ(trace.moving_average[n], 0.25) << n;
        ASSERT_EQ(trace.sinc2[n], 0.25) << n;
    }
}

// Bits of a plain linear congruential generator from its seed: the same on every machine.
std::vector<std::uint8_t> random_bits(std::size_t count, std::uint32_t state) {
    std::vector<std::uint8_t> bits(count);
    for (auto& bit : bits) {
        // Unsigned arithmetic wraps modulo 2^32 by definition, which keeps the sequence the same
        // on all platforms.
        state = state * 1103515245U + 12345U;
        // A middle bit is taken because the lowest bit of such a generator merely alternates
        // between 0 and 1.
        bit = static_cast<std::uint8_t>((state >> 16) & 1U);
    }
    return bits;
}

// The filters as their definitions say: each output a weighted sum of the bits up to
// it, the moving average's weights 1 over `length` bits, sinc²'s a triangle 1 2 … L … 2 1.
TEST(BitFilters, EqualTheirWeightedSumsAtEveryLength) {
    const std::vector<std::uint8_t> bits = random_bits(300, 12345);
    // Length 1 must pass the bits through unchanged. From 150 up, the sinc² span of 2 x length - 1
    // nearly fills or exceeds the 300 bits, so outputs are cut off at the start of the stream.
    for (int length : {1, 2, 3, 7, 64, 150, 299, 300}) {
        const std::vector<double> average = engine::moving_average(bits, length);
        const std::vector<double> sinc2 = engine::sinc2_filter(bits, length);
        for (std::size_t n = 0; n < bits.size(); ++n) {
            long long flat = 0, triangle = 0;
            // Stopping at back = n leaves out the bits before the stream, which is the same as
            // counting them as 0.
            for (int back = 0; back < 2 * length - 1 && back <= static_cast<int>(n); ++back) {
                const int bit = bits[n - static_cast<std::size_t>(back)];
                if (back < length) flat += bit;
                // For length 3 the weights are 1, 2, 3, 2, 1. They add up to 9, the square of the
                // length, which is the divisor used below.
                triangle += static_cast<long long>(std::min(back + 1, 2 * length - 1 - back)) * bit;
            }
            // Both sums stay in integers and are divided once, so there is a single rounding and
            // the filters are held to exact equality. A filter that added up fractions could miss
            // it.
            ASSERT_EQ(average[n], static_cast<double>(flat) / length) << length << " at " << n;
            ASSERT_EQ(sinc2[n], static_cast<double>(triangle) / (static_cast<double>(length) * length))
                << length << " at " << n;
        }
    }
}

// A window's outputs alone are the whole run's over the window: at its start, where
// the filter's span reaches before cycle 1 or not, at its end, and a span as long as
// the stream.
TEST(BitFilters, AWindowsOutputsAreTheWholeRunsThere) {
    const std::vector<std::uint8_t> bits = random_bits(300, 777);
    const struct {
        int length;
        std::size_t first, count;
    } windows[] = {{1, 0, 300},    {1, 299, 1},   {7, 0, 5},      {7, 6, 10},   {7, 13, 20},
                   {64, 100, 128}, {64, 63, 1},   {64, 126, 1},   {64, 127, 2}, {150, 10, 50},
                   {150, 290, 10}, {300, 0, 300}, {300, 200, 100}};
    // The starts sit on the edges of the filters' spans. For length 64, output 63 is the first
    // moving average with a full window, 126 the first sinc² output with a full span, and 127 the
    // first whose span leaves bit 0 behind.
    for (const auto& w : windows) {
        SCOPED_TRACE(std::to_string(w.length) + " from " + std::to_string(w.first));
        const std::vector<double> average = engine::moving_average(bits, w.length);
        const std::vector<double> sinc2 = engine::sinc2_filter(bits, w.length);
        std::vector<double> average_part(w.count), sinc2_part(w.count);
        // The size of the buffer tells this overload how many outputs to make, starting at
        // w.first. The whole stream is still passed in, because the span may reach back before the
        // window.
        engine::moving_average(bits, w.length, w.first, average_part);
        engine::sinc2_filter(bits, w.length, w.first, sinc2_part);
        const auto at = static_cast<std::ptrdiff_t>(w.first);
        const auto end = at + static_cast<std::ptrdiff_t>(w.count);
        EXPECT_EQ(average_part, std::vector<double>(average.begin() + at, average.begin() + end));
        EXPECT_EQ(sinc2_part, std::vector<double>(sinc2.begin() + at, sinc2.begin() + end));
    }
}

// A trace written over an earlier one, of another order, length or input, overloaded
// or not, is the trace made fresh.
TEST(SignalTrace, WrittenOverAnEarlierTraceItIsTheFreshOne) {
    const SignalSettings chain[] = {
        settings_of(SignalShape::sine, 0.3, 0.5, 5.0 / 4096, 4096, 1),
        settings_of(SignalShape::sine, 0.3, 0.5, 5.0 / 4096, 4096, 2),
        settings_of(SignalShape::constant, 0, 1.2, 5.0 / 4096, 4096, 2),  // overloaded
        settings_of(SignalShape::triangle, 0.2, 0.4, 3.0 / 512, 512, 1),
        settings_of(SignalShape::constant, 0, 0.4, 0.25, 8192, 2),
    };
    engine::SignalTrace kept;
    for (const SignalSettings& settings : chain) {
        const std::vector<float> samples = engine::signal_samples(settings);
        engine::trace_signal(settings, samples, kept);
        const engine::SignalTrace fresh = engine::trace_signal(settings);
        SCOPED_TRACE(std::to_string(settings.cycles) + " cycles, order " + std::to_string(settings.order));
        EXPECT_EQ(kept.samples, fresh.samples);
        EXPECT_EQ(kept.overload.has_value(), fresh.overload.has_value());
        EXPECT_EQ(kept.lowest, fresh.lowest);
        EXPECT_EQ(kept.highest, fresh.highest);
        EXPECT_EQ(kept.bits, fresh.bits);
        EXPECT_EQ(kept.moving_average, fresh.moving_average);
        EXPECT_EQ(kept.sinc2, fresh.sinc2);
        EXPECT_EQ(kept.integrators, fresh.integrators);
        // The modulator alone over the same trace: the filters' last outputs go, the
        // stream is the fresh one, and refiltering then gives the fresh outputs.
        engine::SignalTrace clocked = kept;
        engine::clock_signal(settings, samples, clocked);
        EXPECT_EQ(clocked.bits, fresh.bits);
        EXPECT_EQ(clocked.integrators, fresh.integrators);
        EXPECT_TRUE(clocked.moving_average.empty());
        EXPECT_TRUE(clocked.sinc2.empty());
        engine::refilter(clocked, settings.filter_length, settings.sinc2_length);
        EXPECT_EQ(clocked.moving_average, fresh.moving_average);
        EXPECT_EQ(clocked.sinc2, fresh.sinc2);
    }
}

// What the trace keeps of each cycle gives back the modulator's whole record of it.
TEST(SignalTrace, EachCyclesRecordIsTheModulatorsOwn) {
    for (const SignalSettings& settings : {settings_of(SignalShape::sine, 0.3, 0.5, 7.0 / 512, 512, 1),
                                           settings_of(SignalShape::sine, 0.3, 0.5, 7.0 / 512, 512, 2),
                                           settings_of(SignalShape::step, 0.35, 0.45, 3.0 / 512, 512, 2),
                                           settings_of(SignalShape::constant, 0, 0.4, 0.5, 64, 1)}) {
        SCOPED_TRACE("order " + std::to_string(settings.order));
        const engine::SignalTrace trace = engine::trace_signal(settings);
        std::vector<engine::ModulatorCycle> records;
        // Runs the modulator directly on the trace's own samples, so a difference can come only
        // from how the trace stores or rebuilds a cycle, not from the input.
        engine::run_modulator(settings.order, trace.samples, settings.cycles, 0,
                              [&](const engine::ModulatorCycle& c) { records.push_back(c); });
        // Needed before the indexing below. It also fails if a second order input were taken as
        // overloaded, as the trace would then hold no bits; the inputs used span 0.2 to 0.8 and
        // 0.1 to 0.8.
        ASSERT_EQ(trace.bits.size(), records.size());
        for (std::size_t n = 0; n < records.size(); ++n) {
            const engine::ModulatorCycle kept = trace.cycle(n), own = records[n];
            ASSERT_EQ(kept.number, own.number);
            ASSERT_EQ(kept.input, own.input) << n;
            ASSERT_EQ(kept.feedback, own.feedback) << n;
            ASSERT_EQ(kept.before, own.before) << n;
            ASSERT_EQ(kept.after, own.after) << n;
            ASSERT_EQ(kept.bit, own.bit) << n;
        }
    }
}

TEST(SignalSettings, RefusesEveryValueOutOfRangeAndNamesTheFirst) {
    using Setting = SignalSettings::Setting;
    // Starts from the default settings and applies one change, so the altered fields alone can
    // cause a refusal.
    const auto with = [](auto change) {
        SignalSettings settings;
        change(settings);
        return settings;
    };
    const struct {
        SignalSettings settings;
        Setting first;
    } refused[] = {
        {with([](SignalSettings& s) { s.cycles = 63; }), Setting::cycles},
        {with([](SignalSettings& s) { s.cycles = 65537; }), Setting::cycles},
        {with([](SignalSettings& s) { s.order = 3; }), Setting::order},
        {with([](SignalSettings& s) { s.frequency = 0; }), Setting::frequency},
        {with([](SignalSettings& s) { s.frequency = 0.51; }), Setting::frequency},
        {with([](SignalSettings& s) { s.amplitude = -0.1; }), Setting::amplitude},
        {with([](SignalSettings& s) { s.amplitude = 1.5; }), Setting::amplitude},
        {with([](SignalSettings& s) { s.offset = 2.5; }), Setting::offset},
        {with([](SignalSettings& s) { s.offset = std::numeric_limits<double>::quiet_NaN(); }),
         Setting::offset},
        {with([](SignalSettings& s) { s.filter_length = 0; }), Setting::filter_length},
        {with([](SignalSettings& s) { s.sinc2_length = 0; }), Setting::sinc2_length},
        {with([](SignalSettings& s) {
             // A filter may not be longer than the run: 65 fails because there are only 64 cycles.
             s.cycles = 64;
             s.sinc2_length = 65;
         }),
         Setting::sinc2_length},
        // Two wrong at once: the first in the order of the settings is named.
        {with([](SignalSettings& s) {
             s.offset = 3;
             s.filter_length = 0;
         }),
         Setting::offset},
    };
    // The NaN entry needs care in the range check: NaN compares false with both limits, so a test
    // for "below or above" would let it through, while a negated "inside" test catches it.
    for (const auto& c : refused) {
        EXPECT_EQ(c.settings.first_out_of_range(), c.first) << static_cast<int>(c.first);
        EXPECT_THROW(engine::trace_signal(c.settings), std::invalid_argument);
    }
    const SignalSettings edges[] = {
        with([](SignalSettings& s) { s.cycles = 64; }),
        with([](SignalSettings& s) {
            // The input then never rises above 0, which overloads the second order. That is a
            // result and not an invalid setting, so trace_signal must not throw for it.
            s.amplitude = 1;
            s.offset = -1;
            s.frequency = 0.5;
            s.order = 2;
            s.filter_length = 65536;
            s.sinc2_length = 1;
        }),
    };
    for (const auto& settings : edges) {
        // An empty optional means that all settings are in range; the limits themselves count as
        // inside, such as a frequency of 0.5 where 0.51 is refused.
        EXPECT_EQ(settings.first_out_of_range(), std::nullopt);
        EXPECT_NO_THROW(engine::trace_signal(settings));
    }
}

TEST(SignalTrace, EachFilterTakesItsOwnLength) {
    SignalSettings settings = settings_of(SignalShape::sine, 0.3, 0.5, 31.0 / 65536.0, 4096);
    // Two different lengths, so that outputs made with the wrong one can be told apart.
    settings.filter_length = 16;
    settings.sinc2_length = 100;
    const engine::SignalTrace trace = engine::trace_signal(settings);
    EXPECT_EQ(trace.moving_average, engine::moving_average(trace.bits, 16));
    EXPECT_EQ(trace.sinc2, engine::sinc2_filter(trace.bits, 100));
    // Shows that the check above can fail at all: if both lengths gave the same output on this
    // stream, swapping them would not be noticed.
    EXPECT_NE(trace.sinc2, engine::sinc2_filter(trace.bits, 16));
}

}  // namespace

namespace {

// The window keeps the input's shape and the stream; what it makes from them is what
// the one-step calls make.
TEST(SignalTrace, TheStepsKeptMakeWhatOneCallMakes) {
    for (SignalShape shape :
         {SignalShape::sine, SignalShape::triangle, SignalShape::step, SignalShape::constant}) {
        SCOPED_TRACE(engine::shape_name(shape));
        SignalSettings settings = settings_of(shape, 0.3, 0.5, 7.0 / 4096.0, 4096);
        // The shape is taken before amplitude and offset change, because it depends on neither. A
        // caller can therefore keep it and only rescale when those two move; a new shape,
        // frequency or cycle count needs new values.
        const std::vector<double> shape_values = engine::shape_values(settings);
        settings.amplitude = 0.35;
        settings.offset = 0.45;
        EXPECT_EQ(engine::signal_samples(settings, shape_values), engine::signal_samples(settings));
        // Made while settings still holds the old filter lengths, so the new outputs in kept can
        // come only from refilter.
        engine::SignalTrace kept =
            engine::trace_signal(settings, engine::signal_samples(settings, shape_values));
        engine::refilter(kept, 100, 33);
        settings.filter_length = 100;
        settings.sinc2_length = 33;
        const engine::SignalTrace fresh = engine::trace_signal(settings);
        EXPECT_EQ(kept.bits, fresh.bits);
        EXPECT_EQ(kept.moving_average, fresh.moving_average);
        EXPECT_EQ(kept.sinc2, fresh.sinc2);
        // refilter must also record the new lengths in the trace's own settings, or they would no
        // longer describe its outputs.
        EXPECT_EQ(kept.settings.filter_length, 100);
        EXPECT_EQ(kept.settings.sinc2_length, 33);
    }
    const SignalSettings settings = settings_of(SignalShape::sine, 0.3, 0.5, 0.125, 64);
    // The values handed in must match the cycle count exactly, so both one too few and one too
    // many are refused.
    EXPECT_THROW(engine::signal_samples(settings, std::vector<double>(63)), std::invalid_argument);
    EXPECT_THROW(engine::trace_signal(settings, std::vector<float>(65, 0.5f)), std::invalid_argument);
    engine::SignalTrace trace = engine::trace_signal(settings);
    // The limits on the lengths hold here as well: at most the 64 bits of the trace and at least
    // 1.
    EXPECT_THROW(engine::refilter(trace, 65, 1), std::invalid_argument);
    EXPECT_THROW(engine::refilter(trace, 1, 0), std::invalid_argument);
}

}  // namespace

namespace {

// A filter whose length stays keeps its outputs; after any chain of new lengths each
// filter's outputs are the filter's at its length.
TEST(SignalTrace, RefilteringOneLengthLeavesTheOtherFiltersOutputsRight) {
    engine::SignalTrace trace =
        engine::trace_signal(settings_of(SignalShape::sine, 0.3, 0.5, 5.0 / 1024.0, 1024, 2));
    // The order is chosen so that successive entries change only the sinc² length, only the
    // average's (twice), only the sinc² length again and finally both. 1 and 1024 are the ends of
    // the allowed range for this run.
    const struct {
        int average;
        int sinc2;
    } lengths[] = {{17, 64}, {17, 3}, {1, 3}, {1024, 3}, {1024, 1024}, {64, 64}};
    for (const auto& l : lengths) {
        SCOPED_TRACE(std::to_string(l.average) + " " + std::to_string(l.sinc2));
        engine::refilter(trace, l.average, l.sinc2);
        EXPECT_EQ(trace.moving_average, engine::moving_average(trace.bits, l.average));
        EXPECT_EQ(trace.sinc2, engine::sinc2_filter(trace.bits, l.sinc2));
        EXPECT_EQ(trace.settings.filter_length, l.average);
        EXPECT_EQ(trace.settings.sinc2_length, l.sinc2);
    }
}

// The shape made a part at a time is the shape made in one pass, cycle for cycle.
// Each cycle's phase is the fraction of its turns, f n less its whole part, at
// frequencies exact and not, up to the last cycle of the longest record.
TEST(SignalTrace, EachCyclesPhaseIsTheFractionOfItsTurns) {
    // Fractions over 65536 and 0.5 are exact in binary, while 0.1, 1/3 and 0.4999 are not. For the
    // latter a phase built by repeated addition would drift away from the product f n over 65536
    // cycles.
    for (double frequency : {31.0 / 65536, 0.5, 0.1, 1.0 / 3, 0.4999, 1.0 / 65536}) {
        SCOPED_TRACE(frequency);
        SignalSettings sine = settings_of(SignalShape::sine, 0.3, 0.5, frequency, 65536);
        SignalSettings triangle = settings_of(SignalShape::triangle, 0.3, 0.5, frequency, 65536);
        const std::vector<double> sines = engine::shape_values(sine),
                                  triangles = engine::shape_values(triangle);
        for (std::size_t n = 0; n < sines.size(); ++n) {
            // Multiplied afresh for each cycle, so the error does not grow with n. At 0.4999,
            // cycle 3 has made 1.4997 turns and its phase is 0.4997.
            const double turns = frequency * static_cast<double>(n);
            const double phase = turns - std::floor(turns);
            ASSERT_EQ(sines[n], std::sin(2.0 * std::numbers::pi * phase)) << n;
            // The three pieces meet at their ends: 1 at a quarter turn, -1 at three quarters and 0
            // at the full turn. A phase of 0.4997 falls in the middle piece and gives 2 - 1.9988 =
            // 0.0012.
            const double expected = phase < 0.25   ? 4.0 * phase
                                    : phase < 0.75 ? 2.0 - 4.0 * phase
                                                   : 4.0 * phase - 4.0;
            ASSERT_EQ(triangles[n], expected) << n;
        }
    }
}

TEST(SignalTrace, TheShapeInPartsIsTheShapeInOnePass) {
    for (SignalShape shape :
         {SignalShape::sine, SignalShape::triangle, SignalShape::step, SignalShape::constant}) {
        SCOPED_TRACE(engine::shape_name(shape));
        const SignalSettings settings = settings_of(shape, 0.3, 0.5, 37.0 / 1000.0, 1000);
        const std::vector<double> whole = engine::shape_values(settings);
        // -7 lies outside the shapes' range of -1 to 1, so a place that no part wrote stands out
        // in the comparison.
        std::vector<double> parts(whole.size(), -7.0);
        // Single cycles at the ends and the middle, long parts between.
        const std::pair<std::size_t, std::size_t> pieces[] = {{0, 1},   {1, 1},     {2, 497}, {499, 1},
                                                              {500, 1}, {501, 498}, {999, 1}};
        // The pieces cover 0 to 999 with no gap or overlap, and cut at 500, where the step changes
        // level. The shape must follow from the cycle's place in the whole run, not in the part.
        for (const auto& [first, count] : pieces)
            engine::shape_values(settings, first, std::span<double>(parts).subspan(first, count));
        EXPECT_EQ(parts, whole);
    }
    const SignalSettings settings = settings_of(SignalShape::sine, 0.3, 0.5, 0.125, 64);
    std::vector<double> values(2);
    // Starting at 63 leaves room for a single value, so a buffer of two runs past the 64 cycles.
    EXPECT_THROW(engine::shape_values(settings, 63, values), std::invalid_argument);
    // A start beyond the end is refused even when nothing would be written.
    EXPECT_THROW(engine::shape_values(settings, 65, std::span<double>()), std::invalid_argument);
}

}  // namespace
