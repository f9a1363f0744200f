// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/conversion_trace.h"
#include "message.h"

namespace explain {

// One point of the resolution plot: the absolute error of an estimate after
// `time` steps or cycles, and where a log axis draws it. An error of exactly 0
// has no place on a log axis; it is drawn at kZeroErrorLevel and marked.
struct ErrorPoint {
    int time = 0;
    double error = 0;
    double drawn = 0;
    bool zero = false;
};

// 2^-24, the level an error of exactly 0 is drawn at: below every step of a
// 16-bit code and near single precision's resolution around 1.
inline constexpr double kZeroErrorLevel = 1.0 / (1 << 24);

// How fast each converter's error falls on one input. After step k of N the
// successive-approximation estimate is the register so far over 2^N, within
// 2^-k of the input; after cycle m the delta-sigma estimate is ones/m, whose
// error falls as 1/m.
struct Resolution {
    std::vector<ErrorPoint> sar;          // one a step: |code_after / 2^N - input|
    std::vector<ErrorPoint> delta_sigma;  // one a cycle: |ones / m - input|
};

Resolution resolution(const engine::ConversionTrace& trace);

// The envelopes drawn beside the errors: 2^-k after k steps, 1/m after m cycles.
double sar_envelope(int step);
double delta_sigma_envelope(int cycle);

// The cycles plain averaging needs to match N bits: the first m with 1/m ≤ 2^-N, 2^N.
long long cycles_to_match(int bits);

// What the plot says in words: how many cycles the delta-sigma converter needs to
// match N bits, and where this input's two errors end.
Message resolution_sentence(const engine::ConversionTrace& trace, const Resolution& errors);

// The worst delta-sigma error after each cycle over the inputs k/1024, k = 0 to
// 1024, each converted at the trace's settings as the window converts it.
inline constexpr int kWorstCaseInputs = 1024;
std::vector<ErrorPoint> worst_delta_sigma_errors(engine::ConverterSettings settings);

// What the worst-case plot says: the largest ratio of the worst error to 1/m.
Message worst_case_sentence(const std::vector<ErrorPoint>& worst);

}  // namespace explain
