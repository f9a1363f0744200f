// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "converted_input.h"
#include "document_parts.h"
#include "engine/conversion_trace.h"
#include "explain/explanation_tables.h"
#include "explain/message.h"

namespace handout {

// A value to four decimals for working by hand, its sign always written: "+" for
// every value the modulator counts as >= 0 (either zero), "-" below, so that
// +0.0000 and -0.0000 still tell which bit follows. Rounded from the exact digits
// of the single-precision value, a fifth decimal of 5 or more rounding the
// magnitude up (0.00005 exactly gives +0.0001, -0.00005 gives -0.0001); the
// infinities are "+inf" and "-inf", NaN is "nan".
std::string signed_four_decimals(float value);

// The rules a student converts by, in the order they are used: the threshold, the
// comparison, the integrator's update, the output bit and how integrators are
// written.
std::vector<explain::Message> worksheet_rules();

// The worksheet's delta-sigma table: cycle, feedback, the integrator before and
// after to four signed decimals, the output bit and the ones so far; the answer
// key adds the exact value of the integrator after the cycle.
std::vector<explain::Message> worksheet_delta_sigma_headers(bool with_exact_values);
explain::Table worksheet_delta_sigma_table(const engine::ConversionTrace& trace, bool with_exact_values);

// The fields and boxes of a worksheet's page, each a label.
std::vector<explain::Message> worksheet_fields();   // 学籍番号, 氏名
std::vector<explain::Message> worksheet_answers();  // final code, stream, both estimates
// The same answers as the key gives them, in that order.
std::vector<explain::Message> worksheet_answer_values(const engine::ConversionTrace& trace);

// The students' worksheet: for each input a new page with the input and both
// tables, every cell but the step and cycle numbers left blank with room to
// write; then the answer key, the same tables filled in and both estimates, for
// each input in turn. No picture or plot: they would give the answers away.
Document worksheet_content(const std::vector<ConvertedInput>& inputs);

}  // namespace handout
