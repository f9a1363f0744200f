// SPDX-License-Identifier: GPL-3.0-or-later
// Each order's integrator bound against the exact model: the largest magnitude the model
// stores over the inputs the modulator follows, and where the engine says an overload
// begins and how far it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/signal_input.h"
#include "engine/signal_trace.h"
#include "exact_model.h"

namespace {

using engine::SignalShape;

engine::SignalSettings settings_of(SignalShape shape, double amplitude, double offset, int order,
                                   int cycles = 65536) {
    engine::SignalSettings settings;
    settings.shape = shape;
    settings.amplitude = amplitude;
    settings.offset = offset;
    settings.order = order;
    settings.cycles = cycles;
    settings.frequency = 31.0 / 65536;
    return settings;
}

// What the model's stored integrators do against a bound: the first cycle (1-based) a
// magnitude exceeds it, 0 for none, and the value of the largest magnitude with its cycle.
struct Extremes {
    int first_beyond = 0;
    float largest = 0;
    int largest_cycle = 0;
};

Extremes model_extremes(const engine::SignalSettings& settings, float bound) {
    std::vector<verify::Binary32> samples;
    for (float x : engine::signal_samples(settings))
        samples.push_back(verify::decode(std::bit_cast<std::uint32_t>(x)));
    Extremes e;
    int cycle = 0;
    verify::exact_modulator(settings.order, samples, 0, [&](bool, const auto& u1, const auto& u2) {
        ++cycle;
        for (int i = 0; i < settings.order; ++i) {
            const float value = std::bit_cast<float>((i == 0 ? u1 : u2).pattern());
            if (std::fabs(value) > bound && e.first_beyond == 0) e.first_beyond = cycle;
            if (std::fabs(value) > std::fabs(e.largest)) {
                e.largest = value;
                e.largest_cycle = cycle;
            }
        }
    });
    return e;
}

float bound_of(int order) { return engine::kIntegratorBound[static_cast<std::size_t>(order - 1)]; }

// The inputs the README names as followed: constants of 0.02 to 0.98 (0 to 1 at order
// 1) in 960 steps, and sines, triangles and steps of amplitude 0.025 to 0.45 around
// offsets 0.1 to 0.9 that stay within them, over 65,536 cycles at 31/65536. Their
// largest stored magnitude lies within the order's bound, and is the one stated.
TEST(OverloadBound, HoldsOverTheInputsTheModulatorFollows) {
    const struct {
        int order;
        double lowest, highest;
        float largest;  // as the README states it, to 4 digits
    } orders[] = {{1, 0.0, 1.0, 1.0f}, {2, 0.02, 0.98, 30.63f}};
    for (const auto& o : orders) {
        SCOPED_TRACE("order " + std::to_string(o.order));
        float largest = 0;
        std::string where;
        const auto take = [&](const engine::SignalSettings& s) {
            const Extremes e = model_extremes(s, bound_of(o.order));
            if (std::fabs(e.largest) > largest) {
                largest = std::fabs(e.largest);
                where = std::string(engine::shape_name(s.shape)) + " " + std::to_string(s.amplitude) +
                        " around " + std::to_string(s.offset);
            }
        };
        for (int i = 0; i <= 960; ++i)
            take(settings_of(SignalShape::constant, 0, o.lowest + (o.highest - o.lowest) * i / 960, o.order));
        for (SignalShape shape : {SignalShape::sine, SignalShape::triangle, SignalShape::step}) {
            for (int b = 2; b <= 18; ++b) {
                for (int a = 1; a <= 18; ++a) {
                    const double offset = b * 0.05, amplitude = a * 0.025;
                    if (offset - amplitude < o.lowest - 1e-9 || offset + amplitude > o.highest + 1e-9)
                        continue;
                    take(settings_of(shape, amplitude, offset, o.order));
                }
            }
        }
        EXPECT_LE(largest, bound_of(o.order)) << where;
        EXPECT_NEAR(largest, o.largest, 0.005) << where;
    }
}

// The engine's overload is where the model's integrators first pass the bound, and its
// largest integrator the model's; an input followed has none.
TEST(OverloadBound, TheEngineSaysTheOverloadTheModelShows) {
    const struct {
        SignalShape shape;
        double amplitude, offset;
        int order;
        bool overloads;
    } cases[] = {
        {SignalShape::sine, 0.45, 0.5, 2, false}, {SignalShape::sine, 0.3, 0.5, 2, false},
        {SignalShape::sine, 0.3, 0.5, 1, false},  {SignalShape::sine, 0.5, 0.5, 1, false},
        {SignalShape::sine, 0.5, 0.5, 2, true},   {SignalShape::constant, 0, -0.2, 1, true},
        {SignalShape::constant, 0, 1.5, 1, true}, {SignalShape::constant, 0, 1.2, 2, true},
        {SignalShape::step, 1.0, -1.0, 1, true},
    };
    for (const auto& c : cases) {
        const engine::SignalSettings s = settings_of(c.shape, c.amplitude, c.offset, c.order);
        SCOPED_TRACE(std::string(engine::shape_name(c.shape)) + " " + std::to_string(c.amplitude) +
                     " around " + std::to_string(c.offset) + ", order " + std::to_string(c.order));
        const Extremes expected = model_extremes(s, bound_of(c.order));
        const engine::SignalTrace trace = engine::trace_signal(s);
        ASSERT_EQ(trace.overload.has_value(), c.overloads);
        ASSERT_EQ(expected.first_beyond != 0, c.overloads);
        if (!c.overloads) continue;
        EXPECT_EQ(trace.overload->first_cycle, expected.first_beyond);
        EXPECT_EQ(trace.overload->largest, expected.largest);
        EXPECT_EQ(trace.overload->largest_cycle, expected.largest_cycle);
    }
}

}  // namespace
