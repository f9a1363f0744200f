#pragma once

#include <cstdint>

#include "bit_register.h"

namespace engine {

// An 8-bit successive-approximation converter with a reference voltage of 1.0,
// taken one step at a time so that each trial code can be shown before it is
// decided. Step k (1 to 8) works on register cell 8 - k, most significant first.
class SuccessiveApproximation {
public:
    // Begins a conversion: a zeroed register and the reference voltage 1.0.
    explicit SuccessiveApproximation(float input_voltage);

    // Cell 8 - step becomes 1. Throws std::out_of_range if the cell is outside the register.
    void set_trial_bit(int step);
    // Cell 8 - step stays 1 if the input voltage >= the threshold of the register
    // as it stands, else becomes 0.
    void decide(int step);

    // The output of an 8-bit DAC for cells 0 to 7: the code divided by 256.
    float threshold() const;

    std::int16_t cell(int index) const { return register_.at(static_cast<std::size_t>(index)); }
    float input_voltage() const { return input_voltage_; }
    // Handed on to the delta-sigma modulator, whose first cycle reads cell 0.
    BitRegister& bit_register() { return register_; }

private:
    static std::size_t cell_of_step(int step);

    float input_voltage_;
    float reference_voltage_ = 1.0f;
    BitRegister register_{};
};

}  // namespace engine
