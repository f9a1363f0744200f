// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_plan.h"

#include <algorithm>
#include <string>
#include <utility>

#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"

namespace lesson {

using explain::code_digits;
using explain::Message;
using explain::short_decimal;
using explain::translatable;
using explain::verbatim;
using explain::whole;

namespace {

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::lesson";

// The source arrives already marked at the call, where lupdate can read the literal; only the
// run-time context is added here.
Message sentence(const char* source, std::vector<Message> arguments) {
    return translatable(kContext, source, std::move(arguments));
}

// An input, an integrator or a sum, with its reading at four decimals.
Message number(float value) {
    return explain::read_as(verbatim(short_decimal(value)), explain::reading_value(value));
}

// A trial code's threshold, read with as many decimals as tell it from the input.
Message threshold(const engine::ConversionTrace& trace, const engine::SarStep& step) {
    return explain::read_as(
        verbatim(short_decimal(step.threshold)),
        explain::threshold_reading(step.trial_code, trace.settings.bits, trace.input_voltage));
}

// The feedback as the sum subtracts it: a negative one (cycle 1's leftover) in brackets.
Message feedback(std::int16_t added) {
    // Negating as int keeps the whole range: an added -32768 becomes 32768, which std::int16_t
    // could not hold.
    const int subtracted = -added;
    if (subtracted >= 0) return whole(subtracted);
    // An added 1 becomes "(-1)", so that the sentence does not show two minus signs in a row. An
    // added -1 takes the return above and reads as a plain 1.
    std::string bracketed = "(";
    bracketed += std::to_string(subtracted);
    bracketed += ')';
    return verbatim(std::move(bracketed));
}

// The question and the sentence are filled from one list of values, so they state the same
// numbers. The bit comes from step.kept as the trace recorded it; the input is not compared with
// the threshold again here.
LessonStep comparison_step(const engine::ConversionTrace& trace, const engine::SarStep& step) {
    const int bits = trace.settings.bits;
    // The order here fixes the placeholders: %1 step, %2 bits, %3 trial code, %4 threshold, %5
    // input, %6 cell. The texts use %5 before %4, because the input stands on the left of the
    // comparison. Moving a value means renumbering all three texts that take this list, and their
    // translations.
    const std::vector<Message> values{whole(step.step),
                                      whole(bits),
                                      code_digits(step.trial_code, bits),
                                      threshold(trace, step),
                                      number(trace.input_voltage),
                                      whole(step.cell)};
    // The values follow the order of LessonStep's fields. The last three are all Messages, so
    // swapping the question and the sentence would still compile, and the student would see the
    // answer before deciding.
    return {
        LessonStep::Kind::comparison,
        step.step,
        step.kept,
        sentence(KELVASTO_TRANSLATABLE("explanation::lesson", "ステップ %1"), {whole(step.step)}),
        sentence(
            KELVASTO_TRANSLATABLE(
                "explanation::lesson",
                "ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ ビット%6 は 1 と 0 のどちらですか？"),
            values),
        step.kept
            ? sentence(KELVASTO_TRANSLATABLE("explanation::lesson",
                                             "ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ はい → "
                                             "ビット%6 は 1 に確定"),
                       values)
            : sentence(
                  KELVASTO_TRANSLATABLE("explanation::lesson",
                                        "ステップ %1/%2：試行コード %3、入力 %5 ≥ しきい値 %4？ いいえ → "
                                        "ビット%6 は 0 に確定"),
                  values)};
}

// How cycle 1 starts: from reset with nothing fed back yet, or, as the main window
// runs it, from the cell the last comparison left behind.
enum class Opening { reset, last_bit, later };

// Takes the same six values as cycle_sentence but leaves %6, the integrator after the cycle, out
// of its texts: its sign would give the output away.
Message cycle_question(Opening opening, std::vector<Message> values) {
    switch (opening) {
        // This text has no %5 either, so the feedback in the list goes unused after a reset.
        case Opening::reset:
            return sentence(
                KELVASTO_TRANSLATABLE("explanation::lesson",
                                      "サイクル %1/%2 (リセットから始めるので、帰還はまだありません)："
                                      "積分器 %3 + 入力 %4 を単精度に丸めた値 ≥ 0？ "
                                      "出力は 1 と 0 のどちらですか？"),
                std::move(values));
        case Opening::last_bit:
            return sentence(
                KELVASTO_TRANSLATABLE(
                    "explanation::lesson",
                    "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 (逐次比較コードの最後の"
                    "ビットの符号を変えたもの) を単精度に丸めた値 ≥ 0？ 出力は 1 と 0 のどちらですか？"),
                std::move(values));
        // Later cycles use the return after the switch, which also gives the function a result on
        // every path.
        case Opening::later: break;
    }
    return sentence(
        KELVASTO_TRANSLATABLE("explanation::lesson",
                              "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めた値 ≥ 0？ "
                              "出力は 1 と 0 のどちらですか？"),
        std::move(values));
}

// Each pairing of opening and bit has a complete literal of its own, because lupdate reads
// literals from the source and would not find a sentence joined together at run time.
Message cycle_sentence(Opening opening, bool bit, std::vector<Message> values) {
    if (opening == Opening::reset && bit)
        return sentence(
            KELVASTO_TRANSLATABLE("explanation::lesson",
                                  "サイクル %1/%2 (リセットから始めるので、帰還はまだありません)："
                                  "積分器 %3 + 入力 %4 を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1"),
            std::move(values));
    // The bit-1 case of this opening has already returned, so what is left is output 0. The tests
    // below narrow in the same way: a later cycle with bit 0 falls through to the last return.
    if (opening == Opening::reset)
        return sentence(
            KELVASTO_TRANSLATABLE("explanation::lesson",
                                  "サイクル %1/%2 (リセットから始めるので、帰還はまだありません)："
                                  "積分器 %3 + 入力 %4 を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0"),
            std::move(values));
    if (opening == Opening::last_bit && bit)
        return sentence(KELVASTO_TRANSLATABLE("explanation::lesson",
                                              "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 "
                                              "(逐次比較コードの最後のビットの符号を変えたもの) "
                                              "を単精度に丸めて %6、%6 ≥ 0？ はい → 出力 1"),
                        std::move(values));
    if (opening == Opening::last_bit)
        return sentence(KELVASTO_TRANSLATABLE("explanation::lesson",
                                              "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 "
                                              "(逐次比較コードの最後のビットの符号を変えたもの) "
                                              "を単精度に丸めて %6、%6 ≥ 0？ いいえ → 出力 0"),
                        std::move(values));
    if (bit)
        return sentence(
            KELVASTO_TRANSLATABLE("explanation::lesson",
                                  "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めて %6、%6 ≥ "
                                  "0？ はい → 出力 1"),
            std::move(values));
    return sentence(
        KELVASTO_TRANSLATABLE("explanation::lesson",
                              "サイクル %1/%2：積分器 %3 + 入力 %4 − 帰還 %5 を単精度に丸めて %6、%6 ≥ 0？ "
                              "いいえ → 出力 0"),
        std::move(values));
}

LessonStep cycle_step(const engine::ConversionTrace& trace, const engine::Cycle& cycle) {
    // How the stream started matters for cycle 1 only. Cycle 5 is Opening::later whether the run
    // began from reset or not.
    const Opening opening = cycle.number != 1                                  ? Opening::later
                            : trace.stream_start == engine::StreamStart::reset ? Opening::reset
                                                                               : Opening::last_bit;
    // The placeholders in order: %1 cycle, %2 cycles, %3 integrator before, %4 input, %5 feedback,
    // %6 integrator after. %2 is the conversion's full number of cycles, not the number the lesson
    // asks about: a lesson on 8 of 64 cycles starts at "1/64".
    const std::vector<Message> values{
        whole(cycle.number),         whole(trace.settings.cycles), number(cycle.integrator_before),
        number(trace.input_voltage), feedback(cycle.feedback),     number(cycle.integrator_after)};
    // cycle.bit both becomes the right answer and picks the yes or no sentence, so the two cannot
    // disagree.
    return {LessonStep::Kind::cycle,
            cycle.number,
            cycle.bit,
            sentence(KELVASTO_TRANSLATABLE("explanation::lesson", "サイクル %1"), {whole(cycle.number)}),
            cycle_question(opening, values),
            cycle_sentence(opening, cycle.bit, values)};
}

}  // namespace

// Turns a trace into the decisions of a lesson: every comparison first, then the leading cycles up
// to asked_cycles. LessonState depends on this order, since it takes the indexes below
// comparisons() for comparisons and the rest for cycles.
LessonPlan make_lesson_plan(const engine::ConversionTrace& trace, int asked_cycles) {
    // The plan holds its own copy of the trace and does not depend on the caller's staying alive.
    LessonPlan plan{trace, {}};
    // With 64 cycles in the trace, asking for 0 gives 1, 8 gives 8 and 100 gives 64. The clamp
    // comes before the cast, since a negative number cast to std::size_t would turn into a huge
    // one.
    const auto asked =
        static_cast<std::size_t>(std::clamp(asked_cycles, 1, static_cast<int>(trace.cycles.size())));
    plan.steps.reserve(trace.steps.size() + asked);
    for (const engine::SarStep& step : trace.steps) plan.steps.push_back(comparison_step(trace, step));
    // The clamp above keeps i within trace.cycles.
    for (std::size_t i = 0; i < asked; ++i) plan.steps.push_back(cycle_step(trace, trace.cycles[i]));
    return plan;
}

}  // namespace lesson
