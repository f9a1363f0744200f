// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lesson_state.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"

namespace {

// Checks the lesson's logic without a window: an input and settings become a conversion trace,
// then a plan, then a LessonState, which the tests drive with next, back and answer and read as
// plain text. The plan holds the bit comparisons first and the output cycles after them, indexed
// from 0 where the texts count from 1. In step mode next reveals a decision; in predict mode a new
// decision needs an answer, and next only shows again what was answered before.
std::string text(const explain::Message& message) { return explain::plain_text(message); }

// Without settings the plan has 38 steps, 8 comparisons and 30 cycles, which the summary texts
// below rely on.
lesson::LessonState lesson(float input, bool predict, engine::ConverterSettings settings = {}) {
    return lesson::LessonState(lesson::make_lesson_plan(engine::trace_conversion(input, settings)), predict);
}

TEST(LessonState, StepModeWalksForwardAndBackWithoutAnswers) {
    lesson::LessonState state = lesson(0.3f, false, {3, 2});
    // Nothing is shown yet, so there is no step to return to, and back reports that by returning
    // false.
    EXPECT_FALSE(state.back());
    EXPECT_EQ(text(state.current_text()), "");
    EXPECT_FALSE(state.awaiting_answer());
    EXPECT_FALSE(state.answer(true));
    // Each pair is comparisons and cycles shown after one more press. With 3 bits and 2 cycles the
    // comparisons fill up first, so the fourth press gives {3, 1}.
    const int expected[][2] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(state.next());
        EXPECT_EQ(state.shown(), i + 1);
        EXPECT_EQ(state.shown_comparisons(), expected[i][0]);
        EXPECT_EQ(state.shown_cycles(), expected[i][1]);
        // After i + 1 steps are shown the current text belongs to index i, the step just revealed.
        EXPECT_EQ(text(state.current_text()), text(state.plan().steps[static_cast<std::size_t>(i)].sentence));
        EXPECT_EQ(state.finished(), i == 4);
    }
    EXPECT_FALSE(state.next());
    EXPECT_EQ(text(state.summary_text()), "終了：5 段階をすべて見ました");
    // One step back from 5 leaves 3 comparisons and 1 cycle; the lesson is no longer finished, so
    // the summary goes away.
    ASSERT_TRUE(state.back());
    EXPECT_EQ(state.shown_cycles(), 1);
    EXPECT_EQ(text(state.summary_text()), "");
}

TEST(LessonState, PredictModeWaitsForAnAnswerAndGivesTheVerdict) {
    lesson::LessonState state = lesson(0.3f, true);
    EXPECT_TRUE(state.awaiting_answer());
    EXPECT_EQ(text(state.question_text()), text(state.plan().steps[0].question));
    // A refused next must leave the count alone, or the student would see a decision before
    // predicting it.
    EXPECT_FALSE(state.next());
    EXPECT_EQ(state.shown(), 0);

    // Step 1 decides 0: answering 1 is wrong.
    ASSERT_TRUE(state.answer(true));
    EXPECT_EQ(state.shown(), 1);
    EXPECT_EQ(text(state.current_text()),
              "× 不正解 (あなたの答え 1、正解 0)：" + text(state.plan().steps[0].sentence));
    EXPECT_EQ(text(state.score_text()), "1問中0問正解");
    // Step 2 compares 0.3 with 0.25 and decides 1, so this answer is right. The score counts only
    // the questions answered so far: 1 of 2.
    ASSERT_TRUE(state.answer(true));
    EXPECT_EQ(text(state.current_text()),
              "○ 正解 (あなたの答え 1、正解 1)：" + text(state.plan().steps[1].sentence));
    EXPECT_EQ(text(state.score_text()), "2問中1問正解");
}

TEST(LessonState, GoingBackKeepsEveryAnswer) {
    lesson::LessonState state = lesson(0.3f, true);
    ASSERT_TRUE(state.answer(false));
    ASSERT_TRUE(state.answer(false));  // wrong: step 2 keeps its bit
    // Kept to show that stepping back and forward again brings the same verdict, wrong answer
    // included.
    const std::string verdict = text(state.current_text());
    ASSERT_TRUE(state.back());
    ASSERT_TRUE(state.back());
    EXPECT_FALSE(state.awaiting_answer());
    // A second answer to a step already answered is refused; 次へ shows it again as it was.
    EXPECT_FALSE(state.answer(true));
    ASSERT_TRUE(state.next());
    ASSERT_TRUE(state.next());
    EXPECT_EQ(text(state.current_text()), verdict);
    // The index counts from 0, so 1 means step 2, and the wrong 0 given there is still stored.
    EXPECT_EQ(state.answer_of(1), false);
    EXPECT_EQ(text(state.score_text()), "2問中1問正解");
    // Both stored answers have been shown again; step 3 has none, so next is refused once more.
    EXPECT_TRUE(state.awaiting_answer());
    EXPECT_FALSE(state.next());
}

TEST(LessonState, SummaryNamesTheMissedSteps) {
    const struct {
        float input;
        engine::ConverterSettings settings;
        // An index below the bit count is a step, a later one a cycle. With 8 bits, 2 is step 3,
        // 12 is cycle 12 - 8 + 1 = 5 and 37 is cycle 30.
        std::set<int> wrong;  // indices into the plan
        const char* summary;
    } cases[] = {
        {0.3f, {}, {2, 12, 37}, "終了：38問中35問正解。間違えた問題：ステップ 3、サイクル 5、サイクル 30"},
        {0.3f, {}, {}, "終了：38問中38問正解。全問正解です"},
        {-0.25f,
         {4, 3},
         {0, 1, 2, 3, 4, 5, 6},
         "終了：7問中0問正解。間違えた問題：ステップ 1、ステップ 2、"
         "ステップ 3、ステップ 4、サイクル 1、サイクル 2、サイクル 3"},
        {1.5f, {16, 1}, {16}, "終了：17問中16問正解。間違えた問題：サイクル 1"},
    };
    for (const auto& c : cases) {
        lesson::LessonState state = lesson(c.input, true, c.settings);
        for (int i = 0; i < state.total(); ++i) {
            const bool right = state.plan().steps[static_cast<std::size_t>(i)].bit;
            // Read before each answer, the last one included, so the summary may appear only when
            // every question is answered.
            ASSERT_EQ(text(state.summary_text()), "");
            // The plan's own bit is given, or its opposite for an index in the wrong set, so the
            // score follows from the set's size: 38 - 3 = 35.
            ASSERT_TRUE(state.answer(c.wrong.contains(i) ? !right : right)) << i;
        }
        EXPECT_TRUE(state.finished());
        EXPECT_FALSE(state.answer(true));
        EXPECT_EQ(text(state.summary_text()), c.summary);
        EXPECT_EQ(state.correct(), state.total() - static_cast<int>(c.wrong.size()));
    }
}

// The harder level asks each comparison with its trial code and without its
// threshold, which comes with the verdict; a cycle's question has no threshold to
// keep back and stays the plan's.
TEST(LessonState, TheHarderLevelKeepsEachThresholdBackUntilTheAnswer) {
    const struct {
        float input;
        engine::ConverterSettings settings;
    } cases[] = {{0.3f, {}}, {0.72f, {5, 3}}, {-0.3f, {3, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        // Built directly because the helper above does not pass the third argument, which keeps
        // the thresholds back.
        lesson::LessonState state(lesson::make_lesson_plan(engine::trace_conversion(c.input, c.settings)),
                                  true, true);
        const engine::ConversionTrace& trace = state.plan().trace;
        for (int i = 0; i < state.total(); ++i) {
            SCOPED_TRACE(i);
            const lesson::LessonStep& step = state.plan().steps[static_cast<std::size_t>(i)];
            // Copied before the answer, since answering moves the state on to the next question.
            const std::string question = text(state.question_text());
            if (i < state.plan().comparisons()) {
                const engine::SarStep& sar = trace.steps[static_cast<std::size_t>(i)];
                const std::string threshold = explain::short_decimal(sar.threshold);
                EXPECT_TRUE(state.hides_threshold());
                EXPECT_EQ(question.find(threshold), std::string::npos) << question;
                // The trial code must stay in the question at the width of the converter, as the
                // student works the threshold out from it: 01100000 at 8 bits is 96/256 = 0.375.
                EXPECT_NE(question.find(text(explain::code_digits(sar.trial_code, c.settings.bits))),
                          std::string::npos)
                    << question;
                // The plan is the same at both levels; only the question the state gives out
                // leaves the threshold away.
                EXPECT_NE(text(step.question).find(threshold), std::string::npos)
                    << "the usual level shows it";
                ASSERT_TRUE(state.answer(step.bit));
                EXPECT_NE(text(state.current_text()).find(threshold), std::string::npos)
                    << "with the verdict";
            } else {
                EXPECT_FALSE(state.hides_threshold());
                EXPECT_EQ(question, text(step.question));
                ASSERT_TRUE(state.answer(step.bit));
            }
        }
        EXPECT_FALSE(state.hides_threshold()) << "nothing left to ask";
    }
}

TEST(LessonState, TheLevelChangesTheOpenQuestionAndNeverStepMode) {
    lesson::LessonState state = lesson(0.3f, true);
    // The right answers 0 and 1 lead to step 3, whose trial code 01100000 stands for 0.375.
    ASSERT_TRUE(state.answer(false));
    ASSERT_TRUE(state.answer(true));
    const std::string usual = text(state.question_text());
    ASSERT_NE(usual.find("0.375"), std::string::npos) << usual;
    // Switching acts on the question already open, with no answer or restart in between, and
    // switching back restores the same text.
    state.keep_threshold_back(true);
    EXPECT_TRUE(state.hides_threshold());
    EXPECT_EQ(text(state.question_text()),
              "ステップ 3/8：試行コード 01100000、入力 0.3000000119… ≥ しきい値？ "
              "しきい値は試行コードから求めてください。ビット5 は 1 と 0 のどちらですか？");
    state.keep_threshold_back(false);
    EXPECT_FALSE(state.hides_threshold());
    EXPECT_EQ(text(state.question_text()), usual);

    // Step mode asks nothing, so it has nothing to keep back.
    lesson::LessonState stepping(lesson::make_lesson_plan(engine::trace_conversion(0.3f)), false, true);
    EXPECT_FALSE(stepping.hides_threshold());
    ASSERT_TRUE(stepping.next());
    EXPECT_FALSE(stepping.hides_threshold());
    // Step 1 compares with 0.5, and step mode names it although the state was made with thresholds
    // kept back.
    EXPECT_NE(text(stepping.current_text()).find("0.5"), std::string::npos);
}

}  // namespace
