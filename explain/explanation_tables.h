// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// One explanation table: a header per column and one row of cells per step or
// cycle, in the order the converter took them. Row i of the successive-
// approximation table is trace.steps[i]; row i of the delta-sigma table is
// trace.cycles[i] together with running_averages(trace)[i].
struct Table {
    std::vector<Message> headers;
    std::vector<std::vector<Message>> rows;
};

// The delta-sigma output as counted up to and including one cycle.
struct RunningAverage {
    int ones = 0;        // output bits that are 1 so far
    double average = 0;  // ones / cycles so far: the stream's estimate of the input
    double error = 0;    // average - input voltage
};

// One entry per cycle of the trace.
std::vector<RunningAverage> running_averages(const engine::ConversionTrace& trace);

// A code as its N binary digits, most significant first ("01001101").
Message code_digits(std::uint32_t code, int bits);
// A count over a whole, e.g. "10/30".
Message ratio(long long numerator, long long denominator);
// A code over the full-scale count, e.g. "77/256".
Message code_over_full_scale(std::uint32_t code, int bits);
// The feedback as the modulator's sum subtracts it, from the cell the cycle adds
// (0 or -1, +1 left over from an odd code): 0 or 1, -1 for the leftover.
Message subtracted_feedback(int added);

// Columns: step, trial code in binary and in decimal, the threshold's exact
// single-precision value and as code/2^N, 入力 ≥ しきい値？, the bit kept or
// dropped, and the codes (and input interval) still possible after the step.
std::vector<Message> sar_headers();
std::vector<Message> sar_row(const engine::ConversionTrace& trace, int index);
Table sar_table(const engine::ConversionTrace& trace);

// Columns: cycle, feedback (cycle 1's says it is the successive-approximation
// code's leftover last bit, the trace's first_feedback), integrator before and
// after as exact decimals, the output bit, ones so far, the running average and
// its error against the input.
std::vector<Message> delta_sigma_headers();
std::vector<Message> delta_sigma_row(const engine::ConversionTrace& trace, const RunningAverage& average,
                                     int index);
Table delta_sigma_table(const engine::ConversionTrace& trace);

// Both estimates of the input side by side: code/2^N with its exact value and
// ones/cycles to six significant digits, each with its error against the input to
// six significant digits.
std::vector<Message> comparison_headers();
Table comparison_table(const engine::ConversionTrace& trace);

}  // namespace explain
