// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_state.h"

#include <algorithm>

#include "engine/binary_code.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"

namespace lesson {

namespace {

using explain::Message;
using explain::translatable;
using explain::whole;

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::lesson";

Message bit_text(bool bit) { return explain::verbatim(std::string(1, engine::bit_digit(bit))); }

// The harder level's question: the plan's own question without its threshold.
Message question_without_threshold(const engine::ConversionTrace& trace, const engine::SarStep& step) {
    // The numbering differs from the plan's own question: without the threshold the input is %4
    // and the cell %5, where the plan has them as %5 and %6. The two lists of values cannot be
    // exchanged.
    const int bits = trace.settings.bits;
    // This text has a context of its own instead of kContext. The context passed here and the one
    // in the marker have to agree, or the translation would be looked up where lupdate did not put
    // it.
    return translatable("lesson::LessonState",
                        KELVASTO_TRANSLATABLE("lesson::LessonState",
                                              "ステップ %1/%2：試行コード %3、入力 %4 ≥ しきい値？ "
                                              "しきい値は試行コードから求めてください。ビット%5 は 1 と 0 "
                                              "のどちらですか？"),
                        {whole(step.step), whole(bits), explain::code_digits(step.trial_code, bits),
                         explain::verbatim(explain::short_decimal(trace.input_voltage)), whole(step.cell)});
}

}  // namespace

// answers_ gets one empty place for each decision. It is sized from plan_ because the parameter
// has been moved from by then, and this works only while plan_ is declared before answers_. From
// here on shown_ is both the number of decisions shown and the index of the next hidden one, so
// the current decision is at shown_ - 1.
LessonState::LessonState(lesson::LessonPlan plan, bool predict, bool threshold_kept_back)
    : plan_(std::move(plan)),
      predict_(predict),
      threshold_kept_back_(threshold_kept_back),
      answers_(plan_.steps.size()) {}

// With 8 comparisons in the plan, a shown_ of 5 means 5 comparisons and 0 cycles, and a shown_ of
// 11 means 8 comparisons and 3 cycles.
int LessonState::shown_comparisons() const { return std::min(shown_, plan_.comparisons()); }

int LessonState::shown_cycles() const { return std::max(0, shown_ - plan_.comparisons()); }

bool LessonState::awaiting_answer() const {
    // finished() has to be tested before the index is used: at the end shown_ equals the size of
    // answers_.
    return predict_ && !finished() && !answers_[static_cast<std::size_t>(shown_)].has_value();
}

bool LessonState::next() {
    // After back() the hidden decision still has its answer, so next() passes it without asking
    // again.
    if (finished() || awaiting_answer()) return false;
    ++shown_;
    return true;
}

bool LessonState::back() {
    if (shown_ == 0) return false;
    // Only the count moves. The answer stays in answers_, so the score still includes a decision
    // that is hidden again.
    --shown_;
    return true;
}

bool LessonState::answer(bool bit) {
    if (!awaiting_answer()) return false;
    // Stored before shown_ moves on, since shown_ is the index of the decision being answered.
    answers_[static_cast<std::size_t>(shown_)] = bit;
    ++shown_;
    return true;
}

// The index must be from 0 to total() - 1. A decision without an answer counts as not right.
bool LessonState::answered_right(int index) const {
    const std::optional<bool>& given = answers_[static_cast<std::size_t>(index)];
    return given.has_value() && *given == plan_.steps[static_cast<std::size_t>(index)].bit;
}

int LessonState::answered() const {
    return static_cast<int>(
        std::count_if(answers_.begin(), answers_.end(),
                      [](const std::optional<bool>& given) { return given.has_value(); }));
}

std::optional<bool> LessonState::current_verdict() const {
    // Testing for 0 first keeps the index from becoming -1.
    if (shown_ == 0 || !answers_[static_cast<std::size_t>(shown_ - 1)].has_value()) return std::nullopt;
    return answered_right(shown_ - 1);
}

int LessonState::correct() const {
    int right = 0;
    for (int index = 0; index < total(); ++index)
        if (answered_right(index)) ++right;
    return right;
}

Message LessonState::current_text() const {
    if (shown_ == 0) return {};
    const int index = shown_ - 1;
    const lesson::LessonStep& step = plan_.steps[static_cast<std::size_t>(index)];
    const std::optional<bool> given = answers_[static_cast<std::size_t>(index)];
    // Outside predict mode no answers are stored, so the plain sentence is shown.
    if (!given.has_value()) return step.sentence;
    // The sentence goes in whole as %3, a Message with its own source and arguments, so the
    // verdict around it is a separate text to translate.
    std::vector<Message> values{bit_text(*given), bit_text(step.bit), step.sentence};
    return answered_right(index)
               ? translatable(
                     kContext,
                     KELVASTO_TRANSLATABLE("explanation::lesson", "○ 正解 (あなたの答え %1、正解 %2)：%3"),
                     std::move(values))
               : translatable(
                     kContext,
                     KELVASTO_TRANSLATABLE("explanation::lesson", "× 不正解 (あなたの答え %1、正解 %2)：%3"),
                     std::move(values));
}

Message LessonState::guidance_text() const {
    // Both texts speak of the first bit or comparison, so they fit only while nothing is shown.
    // The method does not test that itself.
    if (awaiting_answer())
        return translatable(kContext,
                            KELVASTO_TRANSLATABLE("explanation::lesson",
                                                  "最初のビットを予想して、「1」か「0」のボタン (キー 1、0) "
                                                  "で答えてください。"));
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson",
                                                        "「次へ」(キー →) で最初の比較を表示します。"));
}

bool LessonState::hides_threshold() const {
    return threshold_kept_back_ && awaiting_answer() && shown_ < plan_.comparisons();
}

Message LessonState::question_text() const {
    if (!awaiting_answer()) return {};
    // The comparisons come first in the plan, so shown_ is also the index of the same step in the
    // trace.
    if (hides_threshold())
        return question_without_threshold(plan_.trace, plan_.trace.steps[static_cast<std::size_t>(shown_)]);
    return plan_.steps[static_cast<std::size_t>(shown_)].question;
}

// The first number is the answers given so far, not the length of the lesson: 3 right out of 5
// answered in a lesson of 16 reads 5 and 3.
Message LessonState::score_text() const {
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1問中%2問正解"),
                        {whole(answered()), whole(correct())});
}

Message LessonState::summary_text() const {
    if (!finished()) return {};
    if (!predict_) {
        return translatable(kContext,
                            KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1 段階をすべて見ました"),
                            {whole(total())});
    }
    std::optional<Message> missed;
    for (int index = 0; index < total(); ++index) {
        // In predict mode the end is reached only through answered decisions, so one that is not
        // right here was answered wrong.
        if (answered_right(index)) continue;
        const Message& name = plan_.steps[static_cast<std::size_t>(index)].name;
        // The list grows by nesting. For steps 2, 5 and 7 it is first the name of step 2, then
        // "%1、%2" of steps 2 and 5, then the same pattern with that pair as %1 and step 7 as %2.
        // This leaves the separator to the translation.
        missed = missed ? translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1、%2"),
                                       {*std::move(missed), name})
                        : name;
    }
    if (!missed) {
        return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1。全問正解です"),
                            {score_text()});
    }
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1。間違えた問題：%2"),
                        {score_text(), *std::move(missed)});
}

// Needs no LessonState, so it can be called before there is a plan.
Message waiting_text() {
    return translatable(kContext, KELVASTO_TRANSLATABLE(
                                      "explanation::lesson",
                                      "入力電圧を数として読める形 (例：0.3) で入れると、レッスンがステップ 1 "
                                      "から始まります。"));
}

}  // namespace lesson
