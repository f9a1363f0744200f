// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace engine {

namespace {

// Turns signal settings into one float sample a cycle. shape_values() gives a shape between -1 and
// 1, and signal_samples() scales it by the amplitude and adds the offset, so one shape can be used
// again when only those two change. Both refuse bad settings through require_valid(), which words
// what first_out_of_range() finds. The table here serves the lookups between shapes and names in
// both directions.
constexpr struct {
    SignalShape shape;
    const char* name;
} kShapes[] = {
    {SignalShape::constant, "constant"},
    {SignalShape::sine, "sine"},
    {SignalShape::triangle, "triangle"},
    {SignalShape::step, "step"},
};

// A triangle of period 1 and peak 1 with the phase of a sine: 0 at 0, 1 at 1/4, -1 at 3/4.
double triangle_at(double phase) {
    // The three lines meet at the corners: both formulas give 1 at 0.25 and -1 at 0.75.
    if (phase < 0.25) return 4.0 * phase;
    if (phase < 0.75) return 2.0 - 4.0 * phase;
    return 4.0 * phase - 4.0;
}

}  // namespace

const char* shape_name(SignalShape shape) {
    for (const auto& s : kShapes) {
        if (s.shape == shape) return s.name;
    }
    return "unknown";
}

std::optional<SignalShape> shape_named(std::string_view name) {
    // The match is exact, capitals included, so "Sine" finds nothing.
    for (const auto& s : kShapes) {
        if (name == s.name) return s.shape;
    }
    return std::nullopt;
}

std::size_t SignalSettings::tone_bin() const {
    // The nearest whole number of periods in the run: 0.01 over 1024 cycles is 10.24 periods, so
    // bin 10. A slow tone can round to 0.
    return static_cast<std::size_t>(std::llround(frequency * cycles));
}

double SignalSettings::whole_periods_frequency() const {
    // At least one period, so that the frequency never becomes 0: 0.001 over 64 cycles rounds to
    // bin 0, and the result is 1/64.
    const std::size_t periods = std::max<std::size_t>(1, tone_bin());
    return static_cast<double>(periods) / static_cast<double>(cycles);
}

std::size_t SignalSettings::lowest_bin() const {
    // A step goes from low to high once in the run whatever the frequency is set to, so its bin is
    // fixed at 1.
    switch (shape) {
        case SignalShape::constant: return 0;
        case SignalShape::step: return 1;
        case SignalShape::sine:
        case SignalShape::triangle: break;
    }
    return tone_bin();
}

std::optional<SignalSettings::Setting> SignalSettings::first_out_of_range() const {
    // The ranges of the floating-point settings are tested in the negative so that NaN, which
    // fails every comparison, is refused too.
    if (!(amplitude >= 0.0 && amplitude <= kMaxAmplitude)) return Setting::amplitude;
    if (!(offset >= kMinOffset && offset <= kMaxOffset)) return Setting::offset;
    if (!(frequency > 0.0 && frequency <= 0.5)) return Setting::frequency;
    if (cycles < kMinCycles || cycles > kMaxCycles) return Setting::cycles;
    if (order != 1 && order != 2) return Setting::order;
    // The cycles have passed their own check by now, so they can serve as the upper limit: with 64
    // cycles a length of 65 is refused.
    if (filter_length < kMinFilterLength || filter_length > cycles) return Setting::filter_length;
    if (sinc2_length < kMinFilterLength || sinc2_length > cycles) return Setting::sinc2_length;
    return std::nullopt;
}

void SignalSettings::require_valid() const {
    const std::optional<Setting> wrong = first_out_of_range();
    if (!wrong) return;
    // The messages spell the limits out as text, so a changed limit needs its message changed as
    // well.
    switch (*wrong) {
        case Setting::amplitude: throw std::invalid_argument("the amplitude must be 0 to 1");
        case Setting::offset: throw std::invalid_argument("the offset must be -1 to 2");
        case Setting::frequency:
            throw std::invalid_argument("the frequency must be above 0 and at most 1/2 of the clock");
        case Setting::cycles: throw std::invalid_argument("the cycles must be 64 to 65536");
        case Setting::order: throw std::invalid_argument("the order must be 1 or 2");
        case Setting::filter_length:
            throw std::invalid_argument("the filter length must be 1 to the number of cycles");
        case Setting::sinc2_length:
            throw std::invalid_argument("the sinc2 length must be 1 to the number of cycles");
    }
}

void shape_values(const SignalSettings& settings, std::size_t first, std::span<double> values) {
    settings.require_valid();
    const auto cycles = static_cast<std::size_t>(settings.cycles);
    // Testing first alone before subtracting keeps the unsigned difference from wrapping round. An
    // empty part at the very end passes.
    if (first > cycles || values.size() > cycles - first)
        throw std::invalid_argument("the part must lie within the cycles");
    // The phase kept within one period, so that late cycles keep their precision; the
    // whole part taken off is exact, as fmod's would be, and cheaper. The turns are
    // never negative and below 2^31, so the whole part is the truncated one, which takes
    // no call of the library, as floor() does on this machine's baseline.
    const auto phase_at = [&](std::size_t i) {
        // Counted from the start of the run, not of the part, so a part equals the same cycles of
        // the whole. At frequency 0.3, index 4 is 1.2 turns, a phase of 0.2.
        const double turns = settings.frequency * static_cast<double>(first + i);
        return turns - static_cast<double>(static_cast<std::int64_t>(turns));
    };
    // A loop of its own for each shape, so that those of a few operations a cycle run
    // several cycles at a time.
    switch (settings.shape) {
        case SignalShape::constant: std::fill(values.begin(), values.end(), 0.0); break;
        case SignalShape::sine:
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = std::sin(2.0 * std::numbers::pi * phase_at(i));
            break;
        case SignalShape::triangle:
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = triangle_at(phase_at(i));
            break;
        case SignalShape::step: {
            // Half of the whole run, rounded down: 65 cycles give 32 at -1 and 33 at 1.
            const std::size_t half = cycles / 2;
            for (std::size_t i = 0; i < values.size(); ++i) values[i] = first + i < half ? -1.0 : 1.0;
            break;
        }
    }
}

std::vector<double> shape_values(const SignalSettings& settings) {
    settings.require_valid();
    std::vector<double> shape(static_cast<std::size_t>(settings.cycles));
    shape_values(settings, 0, shape);
    return shape;
}

std::vector<float> signal_samples(const SignalSettings& settings, std::span<const double> shape) {
    std::vector<float> samples;
    signal_samples(settings, shape, samples);
    return samples;
}

void signal_samples(const SignalSettings& settings, std::span<const double> shape,
                    std::vector<float>& samples) {
    settings.require_valid();
    if (shape.size() != static_cast<std::size_t>(settings.cycles))
        throw std::invalid_argument("the shape must have one value a cycle");
    // A constant stays at the offset whatever amplitude is set or shape values are passed.
    const double amplitude = settings.shape == SignalShape::constant ? 0.0 : settings.amplitude;
    // A vector that already has the capacity is refilled without allocating.
    samples.resize(shape.size());
    // Worked out in double and rounded once to float: offset 0.5, amplitude 0.25 and shape -1 give
    // 0.25.
    for (std::size_t n = 0; n < shape.size(); ++n)
        samples[n] = static_cast<float>(settings.offset + amplitude * shape[n]);
}

std::vector<float> signal_samples(const SignalSettings& settings) {
    return signal_samples(settings, shape_values(settings));
}

}  // namespace engine
