// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "engine/conversion_trace.h"
#include "explain/explanation_tables.h"

namespace handout {

// The documents' tables with their numbers as a class reads them (forms/reading_number.h):
// inputs and integrators at four decimals with their sign, thresholds as code/2^N and in
// as many decimals as tell them from the input. The exact digits have a table of their own.

// ones/cycles to four decimals, rounded half up from the exact ratio: 1/160 reads "0.0063".
std::string ratio_four_decimals(long long ones, long long cycles);

// The feedback a cycle subtracts: 1 after an output bit 1, else 0; the main window's
// cycle 1 after an odd code subtracts -1.
std::string subtracted_feedback(const engine::Cycle& cycle);

// Columns: step, trial code in binary and in decimal, the threshold in decimals and
// as code/2^N, 入力 ≥ しきい値？, the bit it is decided to, the codes still possible.
explain::Table reading_sar_table(const engine::ConversionTrace& trace);

// Columns: cycle, the feedback subtracted, the integrator before and after, the
// output bit, the ones so far; with the running ratio, also the ones over the cycles
// so far to four decimals.
explain::Table reading_delta_sigma_table(const engine::ConversionTrace& trace, bool with_ratio);

// Both estimates: code/2^N and ones/cycles, each read in decimals, beside the input.
explain::Table reading_comparison_table(const engine::ConversionTrace& trace);

// Every single-precision value of the conversion with all its digits: the input and
// its 32 bits, each threshold and each integrator as the cycle stored it.
explain::Table exact_values_table(const engine::ConversionTrace& trace);

}  // namespace handout
