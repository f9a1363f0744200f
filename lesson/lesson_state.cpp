#include "lesson_state.h"

#include <algorithm>

namespace explain {

namespace {

const char* bit_text(bool bit) { return bit ? "1" : "0"; }

}  // namespace

LessonState::LessonState(LessonPlan plan, bool predict)
    : plan_(std::move(plan)), predict_(predict), answers_(plan_.steps.size()) {}

int LessonState::shown_comparisons() const { return std::min(shown_, plan_.comparisons()); }

int LessonState::shown_cycles() const { return std::max(0, shown_ - plan_.comparisons()); }

bool LessonState::awaiting_answer() const {
    return predict_ && !finished() && !answers_[static_cast<std::size_t>(shown_)].has_value();
}

bool LessonState::next() {
    if (finished() || awaiting_answer()) return false;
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
    return static_cast<int>(
        std::count_if(answers_.begin(), answers_.end(),
                      [](const std::optional<bool>& given) { return given.has_value(); }));
}

int LessonState::correct() const {
    int right = 0;
    for (int index = 0; index < total(); ++index)
        if (answered_right(index)) ++right;
    return right;
}

std::string LessonState::current_text() const {
    if (shown_ == 0) return {};
    const int index = shown_ - 1;
    const LessonStep& step = plan_.steps[static_cast<std::size_t>(index)];
    const std::optional<bool> given = answers_[static_cast<std::size_t>(index)];
    if (!given.has_value()) return step.sentence;
    const std::string verdict = answered_right(index) ? "正解" : "不正解";
    return verdict + " (答え " + bit_text(*given) + "、正しくは " + bit_text(step.bit) +
           "): " + step.sentence;
}

std::string LessonState::question_text() const {
    if (!awaiting_answer()) return {};
    return plan_.steps[static_cast<std::size_t>(shown_)].question;
}

std::string LessonState::score_text() const {
    return std::to_string(answered()) + "問中" + std::to_string(correct()) + "問正解";
}

std::string LessonState::summary_text() const {
    if (!finished()) return {};
    std::string summary = "終了: ";
    if (!predict_) return summary + std::to_string(total()) + " 段階をすべて見ました";
    summary += score_text();
    std::string missed;
    for (int index = 0; index < total(); ++index) {
        if (answered_right(index)) continue;
        missed += (missed.empty() ? "" : "、") + plan_.steps[static_cast<std::size_t>(index)].name;
    }
    return summary + (missed.empty() ? "。全問正解です" : "。間違えた問: " + missed);
}

}  // namespace explain
