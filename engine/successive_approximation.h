// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "bit_register.h"
#include "function_ref.h"

namespace engine {

// An N-bit successive-approximation converter (N from 1 to 16, 8 in the main
// window) with a reference voltage of 1.0, taken one step at a time so that each
// trial code can be shown before it is decided. Step k (1 to N) works on register
// cell N - k, most significant first.
class SuccessiveApproximation {
public:
    // Begins a conversion: a zeroed register and the reference voltage 1.0.
    // Throws std::invalid_argument for a word length outside 1 to 16.
    explicit SuccessiveApproximation(float input_voltage, int bits = 8);

    // Cell N - step becomes 1. Throws std::out_of_range for a step outside 1 to N.
    void set_trial_bit(int step);
    // Cell N - step stays 1 if the input voltage >= the threshold of the register
    // as it stands, else becomes 0. Returns that threshold, for whoever explains it.
    float decide(int step);

    // Takes steps 1 to N in order, most significant first: each sets its trial bit,
    // shows the register to `trial` (a report prints the trial code then), and is
    // decided, `decided` getting the threshold it was compared with.
    void convert(FunctionRef<void(int step)> trial, FunctionRef<void(int step, float threshold)> decided);
    // The same unwatched, for the final code alone.
    void convert();

    // The output of an N-bit DAC for cells 0 to N-1: the code divided by 2^N.
    float threshold() const;

    std::int16_t cell(int index) const { return register_.at(static_cast<std::size_t>(index)); }
    // Cells N-1 down to 0 read as an unsigned binary number.
    std::uint32_t code() const;
    int bits() const { return bits_; }
    float input_voltage() const { return input_voltage_; }
    // Handed on to the delta-sigma modulator, whose first cycle reads cell 0.
    BitRegister& bit_register() { return register_; }

private:
    std::size_t cell_of_step(int step) const;

    float input_voltage_;
    int bits_;
    float reference_voltage_ = 1.0f;
    BitRegister register_{};
};

// The final code of a conversion of input_voltage with `bits` bits, found at once.
// Each step keeps its trial bit when the input reaches the register's threshold, which
// is the trial code over 2^N exactly (every partial sum has at most 16 significant
// bits): the code is the largest whose threshold the input reaches, within 0 and
// 2^N - 1, and 0 for NaN. Throws std::invalid_argument as the converter does.
std::uint32_t converted_code(float input_voltage, int bits = 8);

// The fraction of full scale a code stands for: code / 2^N, exact in double (and
// in single precision for N up to 16).
double code_fraction(std::uint32_t code, int bits);

}  // namespace engine
