// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_state.h"

#include <algorithm>

#include "threshold_answer.h"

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

const engine::SarStep& sar_step(const lesson::LessonPlan& plan, int index) {
    return plan.trace.steps[static_cast<std::size_t>(index)];
}

// The threshold of a comparison as code/2^N and its exact decimal.
Message threshold_value(const engine::ConversionTrace& trace, const engine::SarStep& step) {
    const int bits = trace.settings.bits;
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1 = %2"),
                        {explain::code_over_full_scale(step.trial_code, bits),
                         explain::exact_number(explain::exact_fraction(step.trial_code, bits))});
}

}  // namespace

LessonState::LessonState(lesson::LessonPlan plan, bool predict, bool threshold_kept_back)
    : plan_(std::move(plan)),
      predict_(predict),
      threshold_kept_back_(threshold_kept_back),
      answers_(plan_.steps.size()),
      thresholds_(static_cast<std::size_t>(plan_.comparisons())) {}

int LessonState::shown_comparisons() const { return std::min(shown_, plan_.comparisons()); }

int LessonState::shown_cycles() const { return std::max(0, shown_ - plan_.comparisons()); }

bool LessonState::awaiting_threshold() const {
    return predict_ && threshold_kept_back_ && shown_ < plan_.comparisons() &&
           !answers_[static_cast<std::size_t>(shown_)].has_value() &&
           !thresholds_[static_cast<std::size_t>(shown_)].has_value();
}

bool LessonState::awaiting_answer() const {
    return predict_ && !finished() && !answers_[static_cast<std::size_t>(shown_)].has_value() &&
           !awaiting_threshold();
}

std::optional<bool> LessonState::answer_threshold(const std::string& typed) {
    if (!awaiting_threshold()) return std::nullopt;
    const engine::SarStep& step = sar_step(plan_, shown_);
    const ThresholdReading reading = read_threshold(typed, step.trial_code, plan_.trace.settings.bits);
    if (reading == ThresholdReading::unreadable) return std::nullopt;
    const bool right = reading == ThresholdReading::right;
    thresholds_[static_cast<std::size_t>(shown_)] = ThresholdAnswer{typed, right};
    return right;
}

std::optional<std::string> LessonState::threshold_of(int index) const {
    if (index < 0 || index >= plan_.comparisons()) return std::nullopt;
    const std::optional<ThresholdAnswer>& typed = thresholds_[static_cast<std::size_t>(index)];
    return typed ? std::optional(typed->typed) : std::nullopt;
}

const LessonState::ThresholdAnswer* LessonState::open_threshold() const {
    if (!awaiting_answer() || shown_ >= plan_.comparisons()) return nullptr;
    const std::optional<ThresholdAnswer>& typed = thresholds_[static_cast<std::size_t>(shown_)];
    return typed ? &*typed : nullptr;
}

bool LessonState::next() {
    if (finished() || asking()) return false;
    ++shown_;
    return true;
}

bool LessonState::back() {
    if (shown_ == 0) return false;
    --shown_;
    return true;
}

bool LessonState::answer(bool bit) {
    if (!awaiting_answer()) return false;
    answers_[static_cast<std::size_t>(shown_)] = bit;
    ++shown_;
    return true;
}

bool LessonState::answered_right(int index) const {
    const std::optional<bool>& given = answers_[static_cast<std::size_t>(index)];
    return given.has_value() && *given == plan_.steps[static_cast<std::size_t>(index)].bit;
}

int LessonState::answered() const {
    const auto given = [](const auto& answer) { return answer.has_value(); };
    return static_cast<int>(std::count_if(answers_.begin(), answers_.end(), given) +
                            std::count_if(thresholds_.begin(), thresholds_.end(), given));
}

std::optional<bool> LessonState::current_verdict() const {
    if (shown_ == 0 || !answers_[static_cast<std::size_t>(shown_ - 1)].has_value()) return std::nullopt;
    return answered_right(shown_ - 1);
}

int LessonState::correct() const {
    int right = 0;
    for (int index = 0; index < total(); ++index)
        if (answered_right(index)) ++right;
    for (const std::optional<ThresholdAnswer>& typed : thresholds_)
        if (typed && typed->right) ++right;
    return right;
}

Message LessonState::current_text() const {
    if (shown_ == 0) return {};
    const int index = shown_ - 1;
    const lesson::LessonStep& step = plan_.steps[static_cast<std::size_t>(index)];
    const std::optional<bool> given = answers_[static_cast<std::size_t>(index)];
    if (!given.has_value()) return step.sentence;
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
    if (awaiting_threshold())
        return translatable(kContext,
                            KELVASTO_TRANSLATABLE("explanation::lesson",
                                                  "最初の比較のしきい値を求めて、下の欄に入れてください。"));
    if (awaiting_answer())
        return translatable(kContext,
                            KELVASTO_TRANSLATABLE("explanation::lesson",
                                                  "最初のビットを予想して、「1」か「0」のボタン (キー 1、0) "
                                                  "で答えてください。"));
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson",
                                                        "「次へ」(キー →) で最初の比較を表示します。"));
}

Message LessonState::shown_text() const {
    if (const ThresholdAnswer* typed = open_threshold()) {
        std::vector<Message> values{explain::verbatim(typed->typed),
                                    threshold_value(plan_.trace, sar_step(plan_, shown_))};
        return typed->right ? translatable(kContext,
                                           KELVASTO_TRANSLATABLE("explanation::lesson",
                                                                 "○ 正解 (あなたの答え %1、しきい値 %2)"),
                                           std::move(values))
                            : translatable(kContext,
                                           KELVASTO_TRANSLATABLE("explanation::lesson",
                                                                 "× 不正解 (あなたの答え %1、しきい値 %2)"),
                                           std::move(values));
    }
    return shown_ == 0 ? guidance_text() : current_text();
}

std::optional<bool> LessonState::shown_verdict() const {
    if (const ThresholdAnswer* typed = open_threshold()) return typed->right;
    return current_verdict();
}

Message LessonState::question_text() const {
    if (awaiting_threshold()) {
        const engine::SarStep& step = sar_step(plan_, shown_);
        const int bits = plan_.trace.settings.bits;
        return translatable(
            kContext,
            KELVASTO_TRANSLATABLE("explanation::lesson",
                                  "ステップ %1/%2：試行コード %3 のしきい値はいくつですか？ 分数 (例：3/8) "
                                  "か小数で入れて、Enter を押してください。"),
            {whole(step.step), whole(bits), explain::code_digits(step.trial_code, bits)});
    }
    if (!awaiting_answer()) return {};
    return plan_.steps[static_cast<std::size_t>(shown_)].question;
}

Message LessonState::score_text() const {
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1問中%2問正解"),
                        {whole(answered()), whole(correct())});
}

Message LessonState::summary_text() const {
    if (!finished()) return {};
    const int cycles = static_cast<int>(plan_.trace.cycles.size());
    if (plan_.asked_cycles() >= cycles) return result_text();
    return translatable(kContext,
                        KELVASTO_TRANSLATABLE("explanation::lesson",
                                              "%1。サイクル %2〜%3 は問わずに、計算した値を表に示しています"),
                        {result_text(), whole(plan_.asked_cycles() + 1), whole(cycles)});
}

Message LessonState::result_text() const {
    if (!predict_) {
        return translatable(kContext,
                            KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1 段階をすべて見ました"),
                            {whole(total())});
    }
    std::optional<Message> missed;
    const auto add = [&missed](Message name) {
        missed = missed ? translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1、%2"),
                                       {*std::move(missed), std::move(name)})
                        : std::move(name);
    };
    for (int index = 0; index < total(); ++index) {
        const Message& name = plan_.steps[static_cast<std::size_t>(index)].name;
        if (index < plan_.comparisons()) {
            const std::optional<ThresholdAnswer>& typed = thresholds_[static_cast<std::size_t>(index)];
            if (typed && !typed->right)
                add(translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "%1 のしきい値"),
                                 {name}));
        }
        if (!answered_right(index)) add(name);
    }
    if (!missed) {
        return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1。全問正解です"),
                            {score_text()});
    }
    return translatable(kContext, KELVASTO_TRANSLATABLE("explanation::lesson", "終了：%1。間違えた問題：%2"),
                        {score_text(), *std::move(missed)});
}

Message waiting_text() {
    return translatable(kContext, KELVASTO_TRANSLATABLE(
                                      "explanation::lesson",
                                      "入力電圧を数として読める形 (例：0.3) で入れると、レッスンがステップ 1 "
                                      "から始まります。"));
}

}  // namespace lesson
