// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "explain/message.h"
#include "lesson/lesson_plan.h"

namespace lesson {

// Where a lesson stands: how many of the plan's decisions are shown, and in
// predict mode the student's answer to each. Going back hides a decision but
// keeps its answer, so a verdict once given never changes.
//
// Predict mode has a harder level: a comparison's question gives the trial code
// but not the threshold, which the student works out; the threshold comes with
// the verdict. The level may change at any time and applies to the open question.
class LessonState {
public:
    LessonState(lesson::LessonPlan plan, bool predict, bool threshold_kept_back = false);

    const lesson::LessonPlan& plan() const { return plan_; }
    bool predicting() const { return predict_; }
    bool threshold_kept_back() const { return threshold_kept_back_; }
    void keep_threshold_back(bool kept_back) { threshold_kept_back_ = kept_back; }
    // Whether nothing may show the threshold of the decision that waits for an
    // answer: a comparison asked at the harder level.
    bool hides_threshold() const;
    int total() const { return static_cast<int>(plan_.steps.size()); }
    // Decisions shown so far, 0 to total(); the last of them is the current one.
    int shown() const { return shown_; }
    bool finished() const { return shown_ == total(); }
    int shown_comparisons() const;
    int shown_cycles() const;

    // Shows the next decision. In predict mode it waits for an answer: false
    // while the next decision has none, and at the end.
    bool next();
    // Hides the current decision; false at the start.
    bool back();
    // Answers the next decision and shows it. False when there is nothing left
    // to answer, outside predict mode, or when it was answered before going back:
    // the first answer stands.
    bool answer(bool bit);

    // Whether the next decision, the one still hidden, waits for an answer.
    bool awaiting_answer() const;
    std::optional<bool> answer_of(int index) const { return answers_.at(static_cast<std::size_t>(index)); }
    // Whether the current decision was answered right; nothing when it was not answered.
    std::optional<bool> current_verdict() const;
    // Answered decisions and those answered right.
    int answered() const;
    int correct() const;

    // The words under the lesson for the current decision: its sentence,
    // behind 「正解」 or 「不正解」 and the answer given in predict mode.
    // Empty before the first.
    explain::Message current_text() const;
    // Before the first decision: what to press to see it, or to answer it.
    explain::Message guidance_text() const;
    // In predict mode, the question for the decision that waits for an answer.
    explain::Message question_text() const;
    // 「N問中M問正解」 so far.
    explain::Message score_text() const;
    // At the end: the score and the decisions that were missed.
    explain::Message summary_text() const;

private:
    bool answered_right(int index) const;

    lesson::LessonPlan plan_;
    bool predict_;
    bool threshold_kept_back_;
    int shown_ = 0;
    std::vector<std::optional<bool>> answers_;
};

// While the lesson waits for a text that reads as a number.
explain::Message waiting_text();

}  // namespace lesson
