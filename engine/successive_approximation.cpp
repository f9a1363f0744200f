#include "successive_approximation.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

SuccessiveApproximation::SuccessiveApproximation(float input_voltage)
    : input_voltage_(input_voltage) {}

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

float SuccessiveApproximation::threshold() const {
    // Each term is the single-precision product reference x cell, scaled by 2^j / 256
    // in double; the running sum is rounded back to single after every cell.
    float sum = 0.0f;
    for (int j = 0; j <= 7; ++j) {
        const float product = reference_voltage_ * static_cast<float>(register_[static_cast<std::size_t>(j)]);
        const double term = static_cast<double>(product) * std::ldexp(1.0, j) / std::ldexp(1.0, 8);
        sum = static_cast<float>(static_cast<double>(sum) + term);
    }
    return sum;
}

}  // namespace engine
