// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser keeps what a change does not touch: after any chain of changes its
// analysis is the one a fresh analyser makes of the same settings.
#include "oversampling/signal_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/signal_trace.h"
#include "engine/successive_approximation.h"
#include "spectrum/noise_shaping.h"
#include "spectrum/spectrum.h"

namespace {

using oversampling::SignalChoice;

// Equal value by value, NaN (no code held yet) matching NaN.
void expect_same_steps(const std::vector<double>& steps, const std::vector<double>& expected) {
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t n = 0; n < steps.size(); ++n) {
        if (std::isnan(expected[n]))
            EXPECT_TRUE(std::isnan(steps[n])) << "cycle " << n + 1 << ": " << steps[n];
        else
            EXPECT_EQ(steps[n], expected[n]) << "cycle " << n + 1;
    }
}

void expect_same(const oversampling::SignalAnalysis& kept, const oversampling::SignalAnalysis& fresh) {
    EXPECT_EQ(kept.trace.samples, fresh.trace.samples);
    EXPECT_EQ(kept.trace.overload.has_value(), fresh.trace.overload.has_value());
    EXPECT_EQ(kept.trace.bits, fresh.trace.bits);
    EXPECT_EQ(kept.trace.moving_average, fresh.trace.moving_average);
    EXPECT_EQ(kept.trace.sinc2, fresh.trace.sinc2);
    EXPECT_EQ(kept.trace.settings.filter_length, fresh.trace.settings.filter_length);
    EXPECT_EQ(kept.trace.settings.sinc2_length, fresh.trace.settings.sinc2_length);
    expect_same_steps(kept.sar_held, fresh.sar_held);
    ASSERT_EQ(kept.period.has_value(), fresh.period.has_value());
    if (kept.period) {
        EXPECT_EQ(kept.period->period, fresh.period->period);
        EXPECT_EQ(kept.period->first_cycle, fresh.period->first_cycle);
    }
    EXPECT_EQ(kept.spectrum.power, fresh.spectrum.power);
    EXPECT_EQ(kept.sqnr_db, fresh.sqnr_db);
    EXPECT_EQ(kept.noise_transfer_offset_db, fresh.noise_transfer_offset_db);
    EXPECT_EQ(kept.overloaded, fresh.overloaded);
    for (std::size_t order : {0U, 1U}) {
        ASSERT_EQ(kept.measured[order].size(), fresh.measured[order].size()) << order;
        for (std::size_t i = 0; i < kept.measured[order].size(); ++i) {
            EXPECT_EQ(kept.measured[order][i].osr, fresh.measured[order][i].osr);
            EXPECT_EQ(kept.measured[order][i].sqnr_db, fresh.measured[order][i].sqnr_db);
        }
    }
    EXPECT_EQ(kept.choice.osr, fresh.choice.osr);
    EXPECT_EQ(kept.choice.sar_bits, fresh.choice.sar_bits);
}

TEST(SignalAnalyser, AfterEachChangeItsAnalysisIsAFreshOnesOfTheSameSettings) {
    const struct {
        const char* change;
        void (*apply)(SignalChoice&);
    } changes[] = {
        {"order", [](SignalChoice& c) { c.signal.order = 3 - c.signal.order; }},
        {"ratio", [](SignalChoice& c) { c.osr = c.osr == 16 ? 32 : 16; }},
        {"average length", [](SignalChoice& c) { c.signal.filter_length += 7; }},
        {"sinc2 length", [](SignalChoice& c) { c.signal.sinc2_length += 5; }},
        {"converter bits", [](SignalChoice& c) { c.sar_bits = c.sar_bits == 8 ? 11 : 8; }},
        {"amplitude", [](SignalChoice& c) { c.signal.amplitude += 0.05; }},
        {"offset", [](SignalChoice& c) { c.signal.offset -= 0.02; }},
        {"order back", [](SignalChoice& c) { c.signal.order = 3 - c.signal.order; }},
        {"periods", [](SignalChoice& c) { c.signal.frequency = 9.0 / c.signal.cycles; }},
        {"shape", [](SignalChoice& c) { c.signal.shape = engine::SignalShape::triangle; }},
        {"overload",
         [](SignalChoice& c) {
             c.signal.order = 2;
             c.signal.offset = 1.2;
         }},
        {"order beside the overload", [](SignalChoice& c) { c.signal.order = 1; }},
        {"constant",
         [](SignalChoice& c) {
             c.signal.shape = engine::SignalShape::constant;
             c.signal.offset = 0.4;
         }},
        {"order of the idle tone", [](SignalChoice& c) { c.signal.order = 2; }},
        {"cycles",
         [](SignalChoice& c) {
             c.signal.cycles = 1024;
             c.signal.shape = engine::SignalShape::sine;
             c.signal.offset = 0.5;
         }},
    };
    SignalChoice choice;
    choice.signal.cycles = 2048;
    choice.signal.frequency = 5.0 / 2048.0;
    choice.signal.filter_length = 32;
    choice.signal.sinc2_length = 40;
    choice.osr = 16;
    oversampling::SignalAnalyser kept;
    kept.analyse(choice);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply(choice);
        const oversampling::SignalAnalysis& after = kept.analyse(choice);
        EXPECT_EQ(&after, &kept.current());
        oversampling::SignalAnalyser fresh;
        expect_same(after, fresh.analyse(choice));
        // The ideal curve kept for the length is the one of the order shown.
        if (after.spectrum.bins() > 1)
            EXPECT_EQ(after.noise_transfer_offset_db,
                      spectrum::noise_transfer_offset_db(after.spectrum, choice.signal.order,
                                                         choice.signal.tone_bin()));
    }
}

// Each part is told once, in order, and what it covers is already the fresh
// analysis's then: the window draws it while the rest is still being made.
TEST(SignalAnalyser, EachPartIsCompleteWhenItIsSaidReady) {
    SignalChoice choice;
    choice.signal.cycles = 65536;
    choice.signal.frequency = 31.0 / 65536;
    SignalChoice amplitude = choice;
    amplitude.signal.amplitude = 0.35;
    SignalChoice order = amplitude;
    order.signal.order = 2;
    SignalChoice bits = order;
    bits.sar_bits = 12;
    oversampling::SignalAnalyser kept;
    for (const SignalChoice& c : {choice, amplitude, order, bits, choice}) {
        oversampling::SignalAnalyser fresh_analyser;
        const oversampling::SignalAnalysis& fresh = fresh_analyser.analyse(c);
        std::vector<oversampling::AnalysisPart> told;
        kept.analyse(c, [&](oversampling::AnalysisPart part) {
            told.push_back(part);
            const oversampling::SignalAnalysis& now = kept.current();
            switch (part) {
                case oversampling::AnalysisPart::time:
                    EXPECT_EQ(now.choice.sar_bits, c.sar_bits);
                    EXPECT_EQ(now.choice.signal.order, c.signal.order);
                    EXPECT_EQ(now.trace.samples, fresh.trace.samples);
                    EXPECT_EQ(now.trace.settings.filter_length, fresh.trace.settings.filter_length);
                    EXPECT_EQ(now.trace.settings.sinc2_length, fresh.trace.settings.sinc2_length);
                    EXPECT_EQ(now.trace.bits, fresh.trace.bits);
                    EXPECT_EQ(now.trace.integrators, fresh.trace.integrators);
                    EXPECT_EQ(now.period.has_value(), fresh.period.has_value());
                    break;
                case oversampling::AnalysisPart::spectrum:
                    EXPECT_EQ(now.spectrum.power, fresh.spectrum.power);
                    EXPECT_EQ(now.noise_transfer_offset_db, fresh.noise_transfer_offset_db);
                    EXPECT_EQ(now.sqnr_db, fresh.sqnr_db);
                    break;
                case oversampling::AnalysisPart::orders: expect_same(now, fresh); break;
                case oversampling::AnalysisPart::amplitudes:
                    for (std::size_t i : {0U, 1U}) {
                        ASSERT_EQ(now.amplitudes.points[i].size(), fresh.amplitudes.points[i].size());
                        for (std::size_t n = 0; n < now.amplitudes.points[i].size(); ++n) {
                            EXPECT_EQ(now.amplitudes.points[i][n].sqnr_db,
                                      fresh.amplitudes.points[i][n].sqnr_db);
                            EXPECT_EQ(now.amplitudes.points[i][n].overload,
                                      fresh.amplitudes.points[i][n].overload);
                        }
                        EXPECT_EQ(now.amplitudes.largest_followed_dbfs[i],
                                  fresh.amplitudes.largest_followed_dbfs[i]);
                    }
                    break;
            }
        });
        EXPECT_EQ(told,
                  (std::vector{oversampling::AnalysisPart::time, oversampling::AnalysisPart::spectrum,
                               oversampling::AnalysisPart::orders, oversampling::AnalysisPart::amplitudes}));
    }
}

// The input and the converter's steps, made in parts at once, against one pass of
// the engine's own calls: a sample a cycle, and each held step the code of the
// sample N + 1 cycles before its start, held to the next.
TEST(SignalAnalyser, ItsInputAndHeldStepsAreThoseOfOnePass) {
    // Sines of whole periods over a power of two, one after another at one length and
    // then at another, and sines that are not.
    const struct {
        engine::SignalShape shape;
        int cycles;
        int bits;
        double periods;
    } cases[] = {
        {engine::SignalShape::sine, 65536, 8, 7},     {engine::SignalShape::sine, 65536, 8, 31},
        {engine::SignalShape::sine, 65536, 8, 32768}, {engine::SignalShape::sine, 65536, 8, 1},
        {engine::SignalShape::triangle, 1000, 1, 7},  {engine::SignalShape::sine, 4096, 4, 2047},
        {engine::SignalShape::sine, 4096, 4, 409.6},  {engine::SignalShape::sine, 4097, 16, 7},
        {engine::SignalShape::step, 64, 11, 7},       {engine::SignalShape::sine, 64, 2, 3},
        {engine::SignalShape::constant, 777, 3, 7},
    };
    oversampling::SignalAnalyser analyser;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycles) + " cycles, " + std::to_string(c.periods) + " periods, " +
                     std::to_string(c.bits) + " bits");
        SignalChoice choice;
        choice.signal.shape = c.shape;
        choice.signal.cycles = c.cycles;
        choice.signal.frequency = c.periods / c.cycles;
        choice.signal.filter_length = 16;
        choice.signal.sinc2_length = 16;
        choice.sar_bits = c.bits;
        const oversampling::SignalAnalysis& analysis = analyser.analyse(choice);
        const std::vector<float> samples = engine::signal_samples(choice.signal);
        EXPECT_EQ(analysis.trace.samples, samples);
        // A sample taken at each (N + 1)-th cycle from the first, its code held from the
        // cycle its conversion ends, N + 1 later, when the next sample is taken.
        const std::size_t spacing = static_cast<std::size_t>(c.bits) + 1;
        std::vector<double> held;
        double value = std::nan("");
        for (std::size_t n = 0; n < samples.size(); ++n) {
            if (n % spacing == 0 && n >= spacing) {
                engine::SuccessiveApproximation converter(samples[n - spacing], c.bits);
                converter.convert();
                value = engine::code_fraction(converter.code(), c.bits);
            }
            held.push_back(value);
        }
        expect_same_steps(analysis.sar_held, held);
        EXPECT_FALSE(std::isnan(analysis.sar_held[spacing]));
    }
}

// The in-band power, bins 1 to edge, of a record's mean removed and weighted by the periodic
// Hann window, by the transform's own sum, each bin's amplitude 2 |X[k]| / (N / 2) against
// full scale 0.5: the spectrum's measure made without FFTW or its windowing of the bins.
double direct_in_band_power(const std::vector<double>& record, std::size_t edge) {
    const auto length = static_cast<double>(record.size());
    double mean = 0;
    for (double v : record) mean += v;
    mean /= length;
    std::vector<double> weighted(record.size());
    for (std::size_t n = 0; n < record.size(); ++n)
        weighted[n] = (record[n] - mean) *
                      (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) / length));
    double power = 0;
    for (std::size_t k = 1; k <= edge; ++k) {
        double re = 0, im = 0;
        for (std::size_t n = 0; n < record.size(); ++n) {
            const double phase =
                2.0 * std::numbers::pi * static_cast<double>((k * n) % record.size()) / length;
            re += weighted[n] * std::cos(phase);
            im -= weighted[n] * std::sin(phase);
        }
        const double amplitude = 2.0 * std::hypot(re, im) / (length / 2.0) / 0.5;
        power += amplitude * amplitude;
    }
    return power;
}

// Both orders are measured at every power of two from 4 to 1024 whose band holds the tone
// and its upper neighbour, each the ratio of the input's in-band power to that of the
// order's own bits less the input: at 65,536 cycles 31 periods lie within OSR 1024's band
// (bins 1 to 32), 32 periods only within 512's.
TEST(SignalAnalyser, EveryRatioWhoseBandHoldsTheToneIsMeasured) {
    for (const auto& [periods, most] : {std::pair{31, 1024}, std::pair{32, 512}}) {
        SCOPED_TRACE(std::to_string(periods) + " periods");
        SignalChoice choice;
        choice.signal.frequency = periods / 65536.0;
        oversampling::SignalAnalyser analyser;
        const oversampling::SignalAnalysis& analysis = analyser.analyse(choice);
        for (int order : {1, 2}) {
            SCOPED_TRACE(order);
            engine::SignalSettings settings = choice.signal;
            settings.order = order;
            const engine::SignalTrace trace = engine::trace_signal(settings);
            const std::vector<oversampling::OsrPoint>& points =
                analysis.measured[static_cast<std::size_t>(order - 1)];
            std::vector<int> ratios(points.size());
            std::ranges::transform(points, ratios.begin(), &oversampling::OsrPoint::osr);
            std::vector<int> expected;
            for (int osr = 4; osr <= most; osr *= 2) expected.push_back(osr);
            EXPECT_EQ(ratios, expected);
            // The narrowest band's ratio against the direct sums.
            const std::size_t edge = 65536 / (2 * static_cast<std::size_t>(most));
            const std::vector<double> input(trace.samples.begin(), trace.samples.end());
            std::vector<double> error(input.size());
            for (std::size_t n = 0; n < error.size(); ++n) error[n] = trace.bits[n] - input[n];
            EXPECT_NEAR(
                points.back().sqnr_db,
                10.0 * std::log10(direct_in_band_power(input, edge) / direct_in_band_power(error, edge)),
                1e-6);
        }
    }
}

// A triangle's odd harmonics are the input's, and within the band are signal: at OSR 64
// (bins 1 to 512, its 31-period fundamental and harmonics to the 15th) the second order
// reads above 40 dB, as a sine of its power would. A step, whose lowest frequency is one
// period over the cycles, has an SQNR as well.
TEST(SignalAnalyser, EveryShapeThatMovesHasAnSqnrOfItsOwnHarmonicsAsSignal) {
    oversampling::SignalAnalyser analyser;
    SignalChoice choice;
    choice.osr = 64;
    choice.signal.order = 2;
    choice.signal.shape = engine::SignalShape::triangle;
    const oversampling::SignalAnalysis& triangle = analyser.analyse(choice);
    ASSERT_TRUE(triangle.sqnr_db.has_value());
    EXPECT_GT(*triangle.sqnr_db, 40.0);
    choice.signal.shape = engine::SignalShape::sine;
    const double sine = *analyser.analyse(choice).sqnr_db;
    // The triangle's power is 8 / pi^2 of a sine's of the same peak, 0.91 dB less.
    EXPECT_NEAR(*triangle.sqnr_db, sine + 10.0 * std::log10(8.0 / (std::numbers::pi * std::numbers::pi)),
                3.0);
    choice.signal.shape = engine::SignalShape::step;
    const oversampling::SignalAnalysis& step = analyser.analyse(choice);
    ASSERT_TRUE(step.sqnr_db.has_value());
    EXPECT_GT(*step.sqnr_db, 40.0);
    EXPECT_EQ(step.measured[1].size(), 9U) << "OSR 4 to 1024";
    choice.signal.shape = engine::SignalShape::constant;
    const oversampling::SignalAnalysis& constant = analyser.analyse(choice);
    EXPECT_FALSE(constant.sqnr_db.has_value());
    EXPECT_TRUE(constant.measured[1].empty());
}

void expect_same_sweep(const oversampling::AmplitudeSweep& kept, const oversampling::AmplitudeSweep& fresh) {
    EXPECT_EQ(kept.largest_followed_dbfs, fresh.largest_followed_dbfs);
    for (std::size_t order : {0U, 1U}) {
        ASSERT_EQ(kept.points[order].size(), fresh.points[order].size()) << order;
        for (std::size_t i = 0; i < kept.points[order].size(); ++i) {
            EXPECT_EQ(kept.points[order][i].dbfs, fresh.points[order][i].dbfs);
            EXPECT_EQ(kept.points[order][i].sqnr_db, fresh.points[order][i].sqnr_db);
            EXPECT_EQ(kept.points[order][i].overload, fresh.points[order][i].overload);
        }
    }
}

// A sweep left for later keeps the last one and says so; asked for, it is the fresh one.
TEST(SignalAnalyser, ASweepLeftForLaterKeepsTheLastUntilItIsAskedFor) {
    SignalChoice sine;
    sine.signal.cycles = 4096;
    sine.signal.frequency = 5.0 / 4096;
    oversampling::SignalAnalyser analyser;
    const oversampling::AmplitudeSweep of_sine = analyser.analyse(sine).amplitudes;
    EXPECT_FALSE(analyser.amplitudes_pending());
    SignalChoice triangle = sine;
    triangle.signal.shape = engine::SignalShape::triangle;
    triangle.sweep_amplitudes = false;
    const oversampling::SignalAnalysis& first = analyser.analyse(triangle);
    EXPECT_TRUE(analyser.amplitudes_pending());
    expect_same_sweep(first.amplitudes, of_sine);
    oversampling::SignalAnalyser fresh;
    const oversampling::SignalAnalysis& expected = fresh.analyse(triangle);
    expect_same(first, expected);
    triangle.sweep_amplitudes = true;
    const oversampling::SignalAnalysis& then = analyser.analyse(triangle);
    EXPECT_FALSE(analyser.amplitudes_pending());
    SignalChoice swept = triangle;
    oversampling::SignalAnalyser another;
    expect_same_sweep(then.amplitudes, another.analyse(swept).amplitudes);
    // A change that leaves the sweep owes none.
    triangle.sweep_amplitudes = false;
    triangle.signal.amplitude = 0.35;
    analyser.analyse(triangle);
    EXPECT_FALSE(analyser.amplitudes_pending());
}

// A sweep made by another analyser, as the page's worker makes one, stands for the
// settings it was made for and sweeps no more; other settings still owe their own.
TEST(SignalAnalyser, ASweepMadeElsewhereIsKeptForItsSettingsAlone) {
    SignalChoice triangle;
    triangle.signal.shape = engine::SignalShape::triangle;
    triangle.signal.cycles = 4096;
    triangle.signal.frequency = 5.0 / 4096;
    triangle.sweep_amplitudes = false;
    oversampling::SignalAnalyser page;
    page.analyse(triangle);
    ASSERT_TRUE(page.amplitudes_pending());
    // Made as the page's workers make it: the levels in unequal parts, then finished.
    oversampling::AmplitudeSweeper worker;
    std::array<std::vector<oversampling::AmplitudePoint>, 2> points;
    for (const auto& [first, count] : {std::pair<std::size_t, std::size_t>{0, 20}, {20, 1}, {21, 99}}) {
        auto part = worker.sweep_levels(triangle.signal, triangle.osr, first, count);
        for (std::size_t order : {0U, 1U})
            points[order].insert(points[order].end(), part[order].begin(), part[order].end());
    }
    page.take_sweep(triangle, oversampling::AmplitudeSweeper::finish_sweep(triangle.signal, points));
    // A new amplitude or order reads the same sweep.
    triangle.signal.amplitude = 0.35;
    triangle.signal.order = 2;
    const oversampling::SignalAnalysis& taken = page.analyse(triangle);
    EXPECT_FALSE(page.amplitudes_pending());
    triangle.sweep_amplitudes = true;
    oversampling::SignalAnalyser swept_here;
    expect_same_sweep(taken.amplitudes, swept_here.analyse(triangle).amplitudes);
    // A sweep taken for another ratio leaves this one due.
    SignalChoice other_ratio = triangle;
    other_ratio.osr = 32;
    other_ratio.sweep_amplitudes = false;
    page.analyse(other_ratio);
    EXPECT_TRUE(page.amplitudes_pending());
}

// Points that are not every level of both orders in order are refused; a constant has none.
TEST(AmplitudeSweeper, AnUnfinishedSweepIsRefusedAndAConstantHasNoPoints) {
    engine::SignalSettings sine;
    sine.cycles = 1024;
    sine.frequency = 3.0 / 1024;
    oversampling::AmplitudeSweeper sweeper;
    auto half = sweeper.sweep_levels(sine, 64, 0, 30);
    EXPECT_THROW(oversampling::AmplitudeSweeper::finish_sweep(sine, half), std::invalid_argument);
    auto swapped = sweeper.sweep_levels(sine, 64, 0, oversampling::kAmplitudeLevels);
    std::swap(swapped[1][0], swapped[1][1]);
    EXPECT_THROW(oversampling::AmplitudeSweeper::finish_sweep(sine, swapped), std::invalid_argument);
    EXPECT_TRUE(sweeper.sweep_levels(sine, 64, oversampling::kAmplitudeLevels, 5)[0].empty());
    engine::SignalSettings constant = sine;
    constant.shape = engine::SignalShape::constant;
    const auto none = sweeper.sweep_levels(constant, 64, 0, oversampling::kAmplitudeLevels);
    EXPECT_TRUE(none[0].empty() && none[1].empty());
    const oversampling::AmplitudeSweep finished =
        oversampling::AmplitudeSweeper::finish_sweep(constant, none);
    EXPECT_TRUE(finished.points[0].empty());
    EXPECT_FALSE(finished.largest_followed_dbfs[0].has_value());
}

TEST(SignalAnalyser, SettingsRefusedLeaveTheLastAnalysis) {
    SignalChoice choice;
    choice.signal.cycles = 1024;
    choice.signal.frequency = 3.0 / 1024.0;
    oversampling::SignalAnalyser analyser;
    const std::vector<std::uint8_t> bits = analyser.analyse(choice).trace.bits;
    SignalChoice refused = choice;
    refused.sar_bits = 17;
    EXPECT_THROW(analyser.analyse(refused), std::invalid_argument);
    refused = choice;
    refused.signal.amplitude = 1.5;
    EXPECT_THROW(analyser.analyse(refused), std::invalid_argument);
    EXPECT_EQ(analyser.current().trace.bits, bits);
    EXPECT_EQ(analyser.current().choice.sar_bits, choice.sar_bits);
}

}  // namespace
