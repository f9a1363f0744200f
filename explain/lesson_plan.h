#pragma once

#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace explain {

// One decision of a lesson: a successive-approximation comparison or a
// delta-sigma clock cycle, with the bit it comes to and the words that explain it.
struct LessonStep {
    enum class Kind { comparison, cycle };

    Kind kind = Kind::comparison;
    int number = 0;        // the step (1 to N) or the cycle (1 to the cycles)
    bool bit = false;      // the bit the converter decided
    std::string name;      // 「ステップ 3」 or 「サイクル 5」, for the summary
    std::string question;  // what the student sees before the decision is shown
    std::string sentence;  // what happened, in numbers, once it is shown
};

// Every decision of one conversion in the order a lesson reveals them: the N
// comparisons, then the cycles. Built from the trace only, so each number in a
// sentence is the one the converter used.
struct LessonPlan {
    engine::ConversionTrace trace;
    std::vector<LessonStep> steps;

    int comparisons() const { return static_cast<int>(trace.steps.size()); }
};

LessonPlan make_lesson_plan(const engine::ConversionTrace& trace);

// A single-precision value as a student reads it in a sentence: its exact decimal
// digits, cut after ten significant digits with 「…」 when more follow, so
// 0.300000011920928955078125 reads 0.3000000119… and 0.5 stays 0.5.
std::string lesson_number_text(float value);

// The code as N binary digits, most significant first.
std::string lesson_code_text(std::uint32_t code, int bits);

}  // namespace explain
