#include "successive_approximation.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {

SuccessiveApproximation::SuccessiveApproximation(float input_voltage) : input_voltage_(input_voltage) {}

std::size_t SuccessiveApproximation::cell_of_step(int step) {
    const int cell = 8 - step;
    if (cell < 0 || cell >= static_cast<int>(BitRegister{}.size())) {
        throw std::out_of_range("step " + std::to_string(step) + " has no register cell");
    }
    return static_cast<std::size_t>(cell);
}

void SuccessiveApproximation::set_trial_bit(int step) { register_[cell_of_step(step)] = 1; }

void SuccessiveApproximation::decide(int step) {
    const std::size_t cell = cell_of_step(step);
    register_[cell] = input_voltage_ >= threshold() ? 1 : 0;
}

namespace {

// 2 raised to the power j, exactly, for the weight of cell j.
constexpr std::array<double, 8> kPowersOfTwo = {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 128.0};
// 2 raised to the power 8: the DAC's full-scale count.
constexpr double kFullScaleCount = 256.0;

}  // namespace

float SuccessiveApproximation::threshold() const {
    // Each term is the single-precision product reference x cell, scaled by 2^j / 256
    // in double; the running sum is rounded back to single after every cell. A cell
    // of 0 adds exactly 0.0, which leaves the rounded sum as it is, so it is passed over.
    float sum = 0.0f;
    for (std::size_t j = 0; j <= 7; ++j) {
        if (register_[j] == 0) continue;
        const float product = reference_voltage_ * static_cast<float>(register_[j]);
        const double term = static_cast<double>(product) * kPowersOfTwo[j] / kFullScaleCount;
        sum = static_cast<float>(static_cast<double>(sum) + term);
    }
    return sum;
}

}  // namespace engine
