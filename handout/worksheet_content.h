// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "converted_input.h"
#include "document_parts.h"
#include "engine/conversion_trace.h"
#include "explain/message.h"

namespace handout {

// The rules a student converts by, in the order they are used: the threshold, the
// comparison, the integrator's update, the feedback and where the stream starts,
// the output bit and how integrators are written.
std::vector<explain::Message> worksheet_rules(const ConvertedInput& input);

// The boxes at the head of every page a student writes on: 学年, 組, 番号, 氏名, 日付.
std::vector<explain::Message> worksheet_fields();
// The answers' boxes: final code, stream, both estimates.
std::vector<explain::Message> worksheet_answers(const engine::ConversionTrace& trace);
// The same answers as the key gives them, in that order, read as the tables read.
std::vector<explain::Message> worksheet_answer_values(const engine::ConversionTrace& trace);

// The students' worksheet: for each input new pages with the input, the rules and
// both tables, every cell but the step and cycle numbers left blank with room to
// write; then the answer key, the same pages with every box filled in, and the
// exact digits last, for each input in turn. No picture or plot: they would give
// the answers away.
Document worksheet_content(const std::vector<ConvertedInput>& inputs);

}  // namespace handout
