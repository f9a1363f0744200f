// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "explain/message.h"
#include "lesson/lesson_plan.h"

namespace lesson {

// Where a lesson stands: how many of the plan's decisions are shown, and in
// predict mode the student's answer to each. Going back hides a decision but
// keeps its answer, so a verdict once given never changes.
//
// Predict mode has a harder level: a comparison first asks for its threshold, which
// the student works out from the trial code and types, marked right or wrong like a
// bit; then it asks for the bit with the threshold shown. The level may change at
// any time and applies to the open question.
class LessonState {
public:
    LessonState(lesson::LessonPlan plan, bool predict, bool threshold_kept_back = false);

    const lesson::LessonPlan& plan() const { return plan_; }
    bool predicting() const { return predict_; }
    bool threshold_kept_back() const { return threshold_kept_back_; }
    void keep_threshold_back(bool kept_back) { threshold_kept_back_ = kept_back; }
    // Whether nothing may show the threshold of the decision that waits for an
    // answer: a comparison whose threshold is asked for.
    bool hides_threshold() const { return awaiting_threshold(); }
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

    // Whether the next decision, the one still hidden, waits for its bit.
    bool awaiting_answer() const;
    // Whether it waits for its threshold first: at the harder level, a comparison
    // whose threshold and bit are both unanswered.
    bool awaiting_threshold() const;
    // Whether it waits for either.
    bool asking() const { return awaiting_answer() || awaiting_threshold(); }
    // Marks the typed threshold of the comparison that waits for it; the bit is
    // asked next. Nothing when nothing waits for a threshold or the text reads
    // as neither a fraction nor a decimal (nothing is kept then).
    std::optional<bool> answer_threshold(const std::string& typed);
    // Whether the lesson has begun: a decision shown or an answer given.
    bool begun() const { return shown_ > 0 || answered() > 0; }
    std::optional<bool> answer_of(int index) const { return answers_.at(static_cast<std::size_t>(index)); }
    // The threshold typed for a comparison, as typed; nothing for a cycle or none typed.
    std::optional<std::string> threshold_of(int index) const;
    // Whether the current decision was answered right; nothing when it was not answered.
    std::optional<bool> current_verdict() const;
    // Answers given, thresholds included, and those that were right.
    int answered() const;
    int correct() const;

    // The words under the lesson for the current decision: its sentence,
    // behind 「正解」 or 「不正解」 and the answer given in predict mode.
    // Empty before the first.
    explain::Message current_text() const;
    // What the lesson says now: the verdict on a threshold just typed, else the
    // current decision's words, else the guidance.
    explain::Message shown_text() const;
    // Whether the last answer was right: the threshold just typed, else the
    // current decision's bit; nothing when neither was answered.
    std::optional<bool> shown_verdict() const;
    // Before the first decision: what to press to see it, or to answer it.
    explain::Message guidance_text() const;
    // In predict mode, the question for the decision that waits for an answer.
    explain::Message question_text() const;
    // 「N問中M問正解」 so far.
    explain::Message score_text() const;
    // At the end: the score, the decisions that were missed, and the cycles
    // shown worked.
    explain::Message summary_text() const;

private:
    struct ThresholdAnswer {
        std::string typed;
        bool right = false;
    };

    bool answered_right(int index) const;
    // The summary without the cycles shown worked.
    explain::Message result_text() const;
    // The threshold typed for the decision that waits for its bit, if any.
    const ThresholdAnswer* open_threshold() const;

    lesson::LessonPlan plan_;
    bool predict_;
    bool threshold_kept_back_;
    int shown_ = 0;
    std::vector<std::optional<bool>> answers_;
    std::vector<std::optional<ThresholdAnswer>> thresholds_;
};

// While the lesson waits for a text that reads as a number.
explain::Message waiting_text();

}  // namespace lesson
