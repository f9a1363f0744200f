/*
 * Turns a finished conversion trace into the ordered steps of a lesson, each with a question and a
 * sentence that gives the answer. The comparisons come first and the cycles after them, since the
 * first cycle's feedback comes from the last comparison. Bits and sums are taken from the trace
 * and not worked out again; the two text functions at the end write its numbers and codes for both
 * kinds of step.
 */
#include "lesson_plan.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace explain {

namespace {

constexpr int kShownDigits = 10;

std::string whole(long number) { return std::to_string(number); }

// The feedback as the sum adds it: a negative one in brackets.
std::string feedback_text(std::int16_t feedback) {
    if (feedback >= 0) return whole(feedback);
    std::string text = "(";
    text += whole(feedback);
    text += ')';
    return text;
}

std::string yes_no(bool yes) { return yes ? "はい" : "いいえ"; }

LessonStep comparison_step(const engine::ConversionTrace& trace, const engine::SarStep& step) {
    const int bits = trace.settings.bits;
    const std::string head = "ステップ " + whole(step.step) + "/" + whole(bits) + ": 試行コード " +
                             lesson_code_text(step.trial_code, bits) + "、しきい値 " +
                             lesson_number_text(step.threshold) + " ≦ 入力 " +
                             lesson_number_text(trace.input_voltage) + "?";
    const std::string bit_name = "ビット" + whole(step.cell);
    // Filled by position, so the order here must follow the fields of LessonStep; the question and
    // the sentence are set below, sharing one head.
    LessonStep lesson{LessonStep::Kind::comparison,   step.step, step.kept,
                      "ステップ " + whole(step.step), {},        {}};
    lesson.question = head + " " + bit_name + " は 1 か 0 か";
    lesson.sentence = head + " " + yes_no(step.kept) + " → " + bit_name + " は " + (step.kept ? "1" : "0");
    return lesson;
}

LessonStep cycle_step(const engine::ConversionTrace& trace, const engine::Cycle& cycle) {
    std::string sum = "サイクル " + whole(cycle.number) + "/" + whole(trace.settings.cycles) + ": 積分器 " +
                      lesson_number_text(cycle.integrator_before) + " + 入力 " +
                      lesson_number_text(trace.input_voltage) + " + 帰還 " + feedback_text(cycle.feedback);
    // Cycle 1 reads the cell the last comparison left behind, not a fresh zero.
    if (cycle.number == 1) sum += " (逐次比較コードの最後のビット)";
    LessonStep lesson{LessonStep::Kind::cycle,           cycle.number, cycle.bit,
                      "サイクル " + whole(cycle.number), {},           {}};
    lesson.question = sum + " を単精度に丸めた値は 0 以上か? 出力は 1 か 0 か";
    // Kept out of the question, because its sign would give the bit away.
    const std::string after = lesson_number_text(cycle.integrator_after);
    lesson.sentence = sum + " を単精度に丸めて " + after + "、0 ≦ " + after + "? " + yes_no(cycle.bit) +
                      " → 出力 " + (cycle.bit ? "1" : "0");
    return lesson;
}

}  // namespace

// With 8 comparisons and 30 cycles the plan has 38 steps, cycle 1 at index 8.
LessonPlan make_lesson_plan(const engine::ConversionTrace& trace) {
    LessonPlan plan{trace, {}};
    plan.steps.reserve(trace.steps.size() + trace.cycles.size());
    for (const engine::SarStep& step : trace.steps) plan.steps.push_back(comparison_step(trace, step));
    for (const engine::Cycle& cycle : trace.cycles) plan.steps.push_back(cycle_step(trace, cycle));
    return plan;
}

// Writes the exact value, strips trailing zeros, then cuts without rounding: 0.1f is
// 0.100000001490116… in full and becomes 0.1000000014….
std::string lesson_number_text(float value) {
    // Every single-precision value has a finite decimal expansion: at most 39
    // whole digits and 149 fractional ones.
    std::array<char, 200> buffer{};
    // The longest text, a sign, 39 digits, the point and 149 digits, is 190 characters and fits.
    // Widening to double changes no value.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            static_cast<double>(value), std::chars_format::fixed, 149);
    if (error != std::errc{}) return "?";
    std::string digits(buffer.data(), end);
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    // Infinity and NaN have no point, and a whole number such as 2 has just lost its own, which
    // leaves point equal to the size.
    if (point == std::string::npos || point >= digits.size()) return digits;

    // Count significant digits from the first non-zero one; whole digits are never cut.
    int significant = 0;
    std::size_t cut = digits.size();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '.' || digits[i] == '-' || (significant == 0 && digits[i] == '0')) continue;
        if (++significant == kShownDigits) {
            cut = std::max(i + 1, point);
            break;
        }
    }
    // A value with exactly ten significant digits, such as 0.0001220703125, ends at the cut and
    // gets no ellipsis.
    if (cut >= digits.size()) return digits;
    return digits.substr(0, cut) + "…";
}

// Highest bit first with leading zeros kept: code 5 in 8 bits is 00000101. Bits of the code above
// that width are left out.
std::string lesson_code_text(std::uint32_t code, int bits) {
    std::string text;
    text.reserve(static_cast<std::size_t>(bits));
    for (int cell = bits - 1; cell >= 0; --cell) text += ((code >> cell) & 1U) != 0 ? '1' : '0';
    return text;
}

}  // namespace explain
