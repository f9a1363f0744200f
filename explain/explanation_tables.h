#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "engine/conversion_trace.h"

namespace explain {

// The text of one explanation table: a header per column and one row of display
// strings per step or cycle, in the order the converter took them. Row i of the
// successive-approximation table is trace.steps[i]; row i of the delta-sigma table
// is trace.cycles[i] together with running_averages(trace)[i].
struct Table {
    QStringList headers;
    QList<QStringList> rows;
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
QString code_text(std::uint32_t code, int bits);
// A code over the full-scale count, e.g. "77/256".
QString code_fraction_text(std::uint32_t code, int bits);

// Columns: step, trial code in binary and in decimal, the threshold's exact
// single-precision value and as code/2^N, 入力 ≥ しきい値?, the bit kept or
// dropped, and the codes (and input interval) still possible after the step.
QStringList sar_headers();
QStringList sar_row(const engine::ConversionTrace& trace, int index);
Table sar_table(const engine::ConversionTrace& trace);

// Columns: cycle, feedback (cycle 1's says it is the successive-approximation
// code's leftover last bit, the trace's first_feedback), integrator before and
// after as exact decimals, the output bit, ones so far, the running average and
// its error against the input.
QStringList delta_sigma_headers();
QStringList delta_sigma_row(const engine::ConversionTrace& trace, const RunningAverage& average, int index);
Table delta_sigma_table(const engine::ConversionTrace& trace);

// Both estimates of the input side by side: code/2^N with its exact value and
// ones/cycles to six significant digits, each with its error against the input to
// six significant digits.
Table comparison_table(const engine::ConversionTrace& trace);

// Tab-separated text, headers first, one line per row ending in "\n". Tabs and
// line breaks inside a cell become spaces.
QString tsv_text(const Table& table);
// Comma-separated text, headers first, each line ending in "\r\n"; a cell holding
// a comma, quote or line break is quoted, its quotes doubled.
QString csv_text(const Table& table);

}  // namespace explain
