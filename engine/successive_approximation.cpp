// SPDX-License-Identifier: GPL-3.0-or-later
#include "successive_approximation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "converter_settings.h"

namespace engine {

namespace {

int checked_bits(int bits) {
    if (bits < ConverterSettings::kMinBits || bits > ConverterSettings::kMaxBits) {
        throw std::invalid_argument("a conversion has 1 to 16 bits, not " + std::to_string(bits));
    }
    return bits;
}

}  // namespace

SuccessiveApproximation::SuccessiveApproximation(float input_voltage, int bits)
    : input_voltage_(input_voltage), bits_(checked_bits(bits)) {}

std::size_t SuccessiveApproximation::cell_of_step(int step) const {
    if (step < 1 || step > bits_) {
        throw std::out_of_range("step " + std::to_string(step) + " is outside 1 to " + std::to_string(bits_));
    }
    return static_cast<std::size_t>(bits_ - step);
}

void SuccessiveApproximation::set_trial_bit(int step) { register_[cell_of_step(step)] = 1; }

float SuccessiveApproximation::decide(int step) {
    const std::size_t cell = cell_of_step(step);
    const float compared_with = threshold();
    register_[cell] = input_voltage_ >= compared_with ? 1 : 0;
    return compared_with;
}

void SuccessiveApproximation::convert(FunctionRef<void(int step)> trial,
                                      FunctionRef<void(int step, float threshold)> decided) {
    for (int step = 1; step <= bits_; ++step) {
        set_trial_bit(step);
        trial(step);
        decided(step, decide(step));
    }
}

void SuccessiveApproximation::convert() {
    convert([](int) {}, [](int, float) {});
}

std::uint32_t SuccessiveApproximation::code() const {
    std::uint32_t code = 0;
    for (int j = bits_ - 1; j >= 0; --j)
        code = (code << 1) | (register_[static_cast<std::size_t>(j)] != 0 ? 1 : 0);
    return code;
}

namespace {

// 2 raised to the power 0 to 16, exactly, for the weight of a cell and the DAC's
// full-scale count; a table, because the threshold is taken once per step.
constexpr std::array<double, 17> kPowersOfTwo = [] {
    std::array<double, 17> powers{};
    double power = 1.0;
    for (double& entry : powers) {
        entry = power;
        power *= 2.0;
    }
    return powers;
}();

}  // namespace

float SuccessiveApproximation::threshold() const {
    // Each term is the single-precision product reference x cell, scaled by
    // 2^j / 2^N in double; the running sum is rounded back to single after every
    // cell. A cell of 0 adds exactly 0.0, which leaves the rounded sum as it is,
    // so it is passed over.
    const double full_scale_count = kPowersOfTwo[static_cast<std::size_t>(bits_)];
    float sum = 0.0f;
    for (int j = 0; j < bits_; ++j) {
        const std::int16_t cell = register_[static_cast<std::size_t>(j)];
        if (cell == 0) continue;
        const float product = reference_voltage_ * static_cast<float>(cell);
        const double term =
            static_cast<double>(product) * kPowersOfTwo[static_cast<std::size_t>(j)] / full_scale_count;
        sum = static_cast<float>(static_cast<double>(sum) + term);
    }
    return sum;
}

std::uint32_t converted_code(float input_voltage, int bits) {
    const double full_scale_count = kPowersOfTwo[static_cast<std::size_t>(checked_bits(bits))];
    // Scaling by 2^N is exact in double; NaN fails every comparison, as in the steps.
    const double scaled = static_cast<double>(input_voltage) * full_scale_count;
    if (!(scaled >= 1.0)) return 0;
    return static_cast<std::uint32_t>(std::min(std::floor(scaled), full_scale_count - 1.0));
}

double code_fraction(std::uint32_t code, int bits) { return std::ldexp(static_cast<double>(code), -bits); }

}  // namespace engine
