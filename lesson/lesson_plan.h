// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/conversion_trace.h"
#include "explain/message.h"

namespace lesson {

// One decision of a lesson: a successive-approximation comparison or a
// delta-sigma clock cycle, with the bit it comes to and the words that explain it.
struct LessonStep {
    enum class Kind { comparison, cycle };

    Kind kind = Kind::comparison;
    int number = 0;             // the step (1 to N) or the cycle (1 to the cycles)
    bool bit = false;           // the bit the converter decided
    explain::Message name;      // 「ステップ 3」 or 「サイクル 5」, for the summary
    explain::Message question;  // what the student sees before the decision is shown
    explain::Message sentence;  // what happened, in numbers, once it is shown
};

// Every decision of one conversion in the order a lesson reveals them: the N
// comparisons, then the cycles. Built from the trace only, so each number in a
// sentence is the one the converter used; numbers are written by short_decimal,
// with their readings for 授業用表示 beside them (explain::Message::reading).
struct LessonPlan {
    engine::ConversionTrace trace;
    std::vector<LessonStep> steps;

    int comparisons() const { return static_cast<int>(trace.steps.size()); }
};

LessonPlan make_lesson_plan(const engine::ConversionTrace& trace);

}  // namespace lesson
