// SPDX-License-Identifier: GPL-3.0-or-later
// The plots' lines as plain data: the time plots' points are the trace's own, steps
// merged into levels; the repeats marked a period apart; the spectrum's runs are its
// bins when there are columns enough; the SQNR's lines span the ratios.
#include "oversampling/plot_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include <sstream>
#include <string>

#include "engine/successive_approximation.h"
#include "oversampling/plot_tables.h"
#include "spectrum/noise_shaping.h"

namespace {

using oversampling::CycleWindow;
using oversampling::PlotLine;

oversampling::SignalChoice choice(engine::SignalShape shape, int cycles, int order = 1) {
    oversampling::SignalChoice c;
    c.signal.shape = shape;
    c.signal.cycles = cycles;
    c.signal.order = order;
    c.signal.frequency = 1.0 / 64.0;
    return c;
}

// Every level of a line of steps as one run of two points, (from, v) and (to, v), the
// runs end to end and no two neighbours at the same value.
void expect_levels(const PlotLine& steps, double from, double to) {
    ASSERT_EQ(steps.size() % 2, 0U);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().x, from);
    EXPECT_EQ(steps.back().x, to);
    for (std::size_t i = 0; i < steps.size(); i += 2) {
        EXPECT_EQ(steps[i].y, steps[i + 1].y) << i;
        EXPECT_LT(steps[i].x, steps[i + 1].x) << i;
        if (i > 0) {
            EXPECT_EQ(steps[i].x, steps[i - 1].x) << i;
            EXPECT_NE(steps[i].y, steps[i - 1].y) << i;
        }
    }
}

TEST(PlotSeries, TimeLinesAreTheTracesOwnPointsAndTheirStepsMergedIntoLevels) {
    oversampling::SignalAnalyser analyser;
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        const oversampling::SignalAnalysis& a =
            analyser.analyse(choice(engine::SignalShape::step, 1024, order));
        const CycleWindow w{300, 400};
        const oversampling::WaveformLines waves = oversampling::waveform_lines(a, w);
        ASSERT_EQ(waves.input.size(), 400U);
        ASSERT_EQ(waves.average.size(), 400U);
        for (std::size_t i = 0; i < 400; ++i) {
            EXPECT_EQ(waves.input[i].x, 301.0 + static_cast<double>(i));
            EXPECT_EQ(waves.input[i].y, a.trace.samples[300 + i]);
            EXPECT_EQ(waves.average[i].y, a.trace.moving_average[300 + i]);
            EXPECT_EQ(waves.sinc2[i].y, a.trace.sinc2[300 + i]);
        }
        expect_levels(waves.sar, 300, 700);
        // The step from 0.2 to 0.8 at the middle cycle is within the window.
        EXPECT_EQ(waves.low, 0.0);
        EXPECT_EQ(waves.high, 1.0);

        const oversampling::ModulatorLines modulator = oversampling::modulator_lines(a, w);
        ASSERT_EQ(modulator.integrator_1.size(), 400U);
        EXPECT_EQ(modulator.integrator_2.size(), order == 2 ? 400U : 0U);
        for (std::size_t i = 0; i < 400; ++i) {
            EXPECT_EQ(modulator.integrator_1[i].y, a.trace.integrators[300 + i][0]);
            if (order == 2) EXPECT_EQ(modulator.integrator_2[i].y, a.trace.integrators[300 + i][1]);
        }
        expect_levels(modulator.bits, 300, 700);
        for (std::size_t i = 0; i < modulator.bits.size(); i += 2) {
            const auto cycle = static_cast<std::size_t>(modulator.bits[i].x);
            EXPECT_EQ(modulator.bits[i].y, a.trace.bits[cycle]) << cycle;
        }
    }
}

// The converter's code is drawn from the clock its conversion ends, N + 1 clocks after
// its sample at cycle 1: nothing before, in the plotted steps and in the time table.
TEST(PlotSeries, EachHeldCodeAppearsWhenItsConversionEnds) {
    oversampling::SignalAnalyser analyser;
    for (int bits : {1, 4, 8, 16}) {
        SCOPED_TRACE(bits);
        oversampling::SignalChoice c = choice(engine::SignalShape::sine, 256);
        c.sar_bits = bits;
        const oversampling::SignalAnalysis& a = analyser.analyse(c);
        const auto code_of = [&](std::size_t sample) {
            engine::SuccessiveApproximation converter(a.trace.samples[sample], bits);
            converter.convert();
            return engine::code_fraction(converter.code(), bits);
        };
        const oversampling::WaveformLines waves = oversampling::waveform_lines(a, CycleWindow{0, 128});
        ASSERT_FALSE(waves.sar.empty());
        // Cycle n is drawn from n - 1 to n: cycle N + 2, the first with a code, from N + 1.
        EXPECT_EQ(waves.sar.front().x, bits + 1.0);
        EXPECT_EQ(waves.sar.front().y, code_of(0));
        EXPECT_EQ(waves.sar.back().x, 128.0);

        std::istringstream table(oversampling::time_table(a));
        std::string row;
        std::getline(table, row);
        ASSERT_TRUE(row.ends_with(",sar")) << row;
        for (int cycle = 1; std::getline(table, row) && cycle <= 3 * (bits + 1) + 1; ++cycle) {
            const std::string sar = row.substr(row.rfind(',') + 1);
            SCOPED_TRACE(row);
            if (cycle <= bits + 1) {
                EXPECT_EQ(sar, "");
            } else {
                EXPECT_EQ(std::stod(sar),
                          code_of(static_cast<std::size_t>((cycle - 1) / (bits + 1) - 1) * (bits + 1)));
            }
        }
    }
}

TEST(PlotSeries, RepeatsAreMarkedAPeriodApartFromTheFirstInTheWindow) {
    oversampling::SignalChoice idle = choice(engine::SignalShape::constant, 1024);
    idle.signal.offset = 0.4;
    oversampling::SignalAnalyser analyser;
    const oversampling::SignalAnalysis& a = analyser.analyse(idle);
    ASSERT_TRUE(a.period.has_value());
    ASSERT_EQ(a.period->period, 5U);
    const auto first = static_cast<double>(a.period->first_cycle);
    for (const CycleWindow w : {CycleWindow{0, 128}, CycleWindow{101, 37}, CycleWindow{1000, 24}}) {
        SCOPED_TRACE(w.first);
        const oversampling::ModulatorLines lines = oversampling::modulator_lines(a, w);
        ASSERT_FALSE(lines.repeats.empty());
        for (const oversampling::PlotPoint& p : lines.repeats) {
            const double start = p.x - 0.5;
            EXPECT_GE(start, std::max(first, static_cast<double>(w.first)));
            EXPECT_LT(start, w.first + w.count);
            EXPECT_EQ(std::fmod(start - first, 5.0), 0.0);
        }
        // None missed: the first within the window and one every period after it.
        EXPECT_LT(lines.repeats.front().x - 0.5, std::max(first, static_cast<double>(w.first)) + 5);
        EXPECT_GT(lines.repeats.back().x - 0.5 + 5, w.first + w.count - 1);
    }
}

TEST(PlotSeries, SpectrumRunsAreItsBinsWhenColumnsAreEnoughAndTheIdealCurveSpansTheAxis) {
    oversampling::SignalAnalyser analyser;
    const oversampling::SignalAnalysis& a = analyser.analyse(choice(engine::SignalShape::sine, 256));
    const std::size_t last = a.spectrum.bins() - 1;
    const double length = 2.0 * static_cast<double>(last);
    // More runs than bins: one bin a run, each at its own frequency and level.
    const oversampling::SpectrumLines each = oversampling::spectrum_lines(a, 4096);
    ASSERT_EQ(each.levels.size(), last);
    for (std::size_t k = 1; k <= last; ++k) {
        EXPECT_DOUBLE_EQ(each.levels[k - 1].x, static_cast<double>(k) / length) << k;
        EXPECT_DOUBLE_EQ(
            each.levels[k - 1].y,
            std::max(10.0 * std::log10(std::max(a.spectrum.power[k], spectrum::kFloorPower)), -200.0))
            << k;
    }
    EXPECT_DOUBLE_EQ(each.lowest_frequency, 1.0 / length);
    EXPECT_DOUBLE_EQ(each.band_edge,
                     static_cast<double>(spectrum::band_edge_bin(last * 2, a.choice.osr)) / length);
    ASSERT_FALSE(each.ideal.empty());
    EXPECT_DOUBLE_EQ(each.ideal.front().x, 1.0 / length);
    EXPECT_DOUBLE_EQ(each.ideal.back().x, 0.5);
    // Fewer runs: no more runs than asked, in rising frequency, every bin's power in one.
    const oversampling::SpectrumLines few = oversampling::spectrum_lines(a, 16);
    EXPECT_LE(few.levels.size(), 17U);
    for (std::size_t i = 1; i < few.levels.size(); ++i) EXPECT_GT(few.levels[i].x, few.levels[i - 1].x);
    EXPECT_EQ(few.lowest,
              std::min(0.0, std::min_element(few.levels.begin(), few.levels.end(), [](auto& p, auto& q) {
                                return p.y < q.y;
                            })->y));
}

TEST(PlotSeries, SqnrLinesSpanTheRatiosAndTheRangeHoldsThem) {
    oversampling::SignalAnalyser analyser;
    const oversampling::SignalAnalysis& a = analyser.analyse(choice(engine::SignalShape::sine, 65536));
    const oversampling::SqnrLines lines = oversampling::sqnr_lines(a);
    for (std::size_t order : {0U, 1U}) {
        ASSERT_EQ(lines.textbook[order].size(), 9U);  // 4, 8, … 1024
        EXPECT_EQ(lines.textbook[order].front().x, 4.0);
        EXPECT_EQ(lines.textbook[order].back().x, 1024.0);
        EXPECT_EQ(lines.textbook[order][3].y,
                  spectrum::textbook_sqnr_db(static_cast<int>(order) + 1, 32, a.choice.signal.amplitude));
        ASSERT_EQ(lines.measured[order].size(), a.measured[order].size());
        for (const oversampling::PlotLine* line : {&lines.measured[order], &lines.textbook[order]})
            for (const oversampling::PlotPoint& p : *line) {
                EXPECT_LE(lines.low, p.y);
                EXPECT_GE(lines.high, p.y);
            }
    }
    const double sar = spectrum::successive_approximation_sqnr_db(8, a.choice.signal.amplitude);
    ASSERT_EQ(lines.successive_approximation.size(), 2U);
    EXPECT_EQ(lines.successive_approximation[0].y, sar);
    EXPECT_EQ(lines.successive_approximation[1].y, sar);
    EXPECT_LE(lines.low, 0.0);
    EXPECT_GE(lines.high, 20.0);
}

// The time plots open on a whole period of the input, every filter past its start-up.
TEST(PlotSeries, TheOpeningViewHoldsAWholePeriodPastTheFiltersStartUp) {
    struct Case {
        engine::SignalShape shape;
        double frequency;
        int cycles, average, sinc2;
        CycleWindow expected;
    };
    using engine::SignalShape;
    for (const Case& c : {
             // 65536/31 = 2114.06 cycles a period, rounded up to 34 steps of 64; sinc² whole from 2·63.
             Case{SignalShape::sine, 31.0 / 65536.0, 65536, 64, 64, {126, 2176}},
             Case{SignalShape::triangle, 0.25, 1024, 200, 8, {199, 64}},
             // One period over the whole record is more than the view can hold.
             Case{SignalShape::step, 0.01, 65536, 64, 64, {126, 4096}},
             Case{SignalShape::constant, 0.01, 65536, 16, 64, {126, 256}},
             // A record too short for the start-up and the view: the view ends at its end.
             Case{SignalShape::sine, 1.0 / 64.0, 64, 64, 64, {0, 64}},
         }) {
        engine::SignalSettings settings;
        settings.shape = c.shape;
        settings.frequency = c.frequency;
        settings.cycles = c.cycles;
        settings.filter_length = c.average;
        settings.sinc2_length = c.sinc2;
        const CycleWindow view = oversampling::opening_window(settings, 4096);
        EXPECT_EQ(view.first, c.expected.first) << c.cycles << " " << c.frequency;
        EXPECT_EQ(view.count, c.expected.count) << c.cycles << " " << c.frequency;
        if (settings.lowest_bin() > 0 && view.count < 4096 && view.count < c.cycles)
            EXPECT_GE(view.count, static_cast<double>(c.cycles) / static_cast<double>(settings.lowest_bin()));
    }
}

}  // namespace
