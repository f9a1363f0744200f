// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// The shapes an input that moves can take.
enum class SignalShape { constant, sine, triangle, step };

// The shape's name as the command line spells it, and the shape of a name.
const char* shape_name(SignalShape shape);
std::optional<SignalShape> shape_named(std::string_view name);

// What a moving input and the modulator it drives are set to. The defaults are a
// tone of 31 whole periods over 65,536 cycles around mid-scale.
struct SignalSettings {
    static constexpr int kMinCycles = 64;
    static constexpr int kMaxCycles = 65536;
    static constexpr double kMaxAmplitude = 1.0;
    static constexpr double kMinOffset = -1.0;
    static constexpr double kMaxOffset = 2.0;
    static constexpr int kMinFilterLength = 1;

    SignalShape shape = SignalShape::sine;
    double amplitude = 0.3;             // sine and triangle: the peak; step: half the jump; constant: unused
    double offset = 0.5;                // the level the input moves around; constant: the input
    double frequency = 31.0 / 65536.0;  // periods per clock cycle, above 0 and at most 1/2
    int cycles = kMaxCycles;
    int order = 1;  // 1 or 2
    static constexpr int kDefaultFilterLength = 64;
    int filter_length = kDefaultFilterLength;  // the moving average's length
    int sinc2_length = kDefaultFilterLength;   // each of the sinc² filter's two averages

    // The bin of the tone in the spectrum of the cycles: the nearest whole number of periods.
    std::size_t tone_bin() const;
    // The frequency moved to the nearest whole number of periods over the cycles, at
    // least one: a record of whole periods leaks nothing of the tone into the band, so
    // every front end takes its frequency through this. Needs the frequency in range.
    double whole_periods_frequency() const;
    // The bin of the input's lowest frequency in that spectrum: the tone's for a sine or a
    // triangle, 1 for a step (one period of a square over the cycles); 0 for a constant,
    // which has none.
    std::size_t lowest_bin() const;
    // The settings as a refusal names them, each with its one range: amplitude 0 to
    // 1, offset -1 to 2, frequency above 0 and at most 1/2, cycles kMinCycles to
    // kMaxCycles, order 1 or 2, each filter length 1 to the cycles.
    enum class Setting { amplitude, offset, frequency, cycles, order, filter_length, sinc2_length };
    // The first setting, in that order, outside its range; none when all are in range.
    // Each front end says it in its own words from this.
    std::optional<Setting> first_out_of_range() const;
    // Throws std::invalid_argument, saying in English which setting, unless every one is in range.
    void require_valid() const;
};

// The input samples, one a cycle starting at phase 0, each rounded once to single
// precision: offset + amplitude times sin(2 pi f n), a triangle of the same phase
// (rising through 0 at n = 0), or a step from offset - amplitude to offset +
// amplitude at the middle cycle.
std::vector<float> signal_samples(const SignalSettings& settings);

// The same in two steps, so that a change of amplitude or offset alone keeps the
// shape: its value a cycle before they apply (sin(2 pi f n), the triangle, -1 or 1
// for the step, 0 for a constant), then offset + amplitude times that value.
std::vector<double> shape_values(const SignalSettings& settings);
// The shape's values for the cycles from `first` (0-based), one a place of `values`:
// each cycle's value stands alone, so the record can be made in parts at once.
// Throws std::invalid_argument for settings outside their ranges or a part past the cycles.
void shape_values(const SignalSettings& settings, std::size_t first, std::span<double> values);
std::vector<float> signal_samples(const SignalSettings& settings, std::span<const double> shape);
// The same into samples, whose storage is kept: a new input of the same length then
// needs no new memory.
void signal_samples(const SignalSettings& settings, std::span<const double> shape,
                    std::vector<float>& samples);

}  // namespace engine
