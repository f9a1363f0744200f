// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lesson_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/binary_code.h"
#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"

namespace {

using lesson::LessonStep;

// Flattens a message to its plain text, so that the tests below can compare whole sentences or
// search them for parts.
std::string text(const explain::Message& message) { return explain::plain_text(message); }

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ShortDecimal, ExactDigitsCutAfterTenSignificant) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.3f, "0.3000000119…"},
        {-0.4f, "-0.4000000059…"},
        {0.1f, "0.1000000014…"},
        {0.5f, "0.5"},
        {2.5f, "2.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {12345.678f, "12345.67773…"},
        // Whole digits are never cut, however many there are.
        {1234567890123.0f, "1234567954432"},
        {3e38f, "300000000549775575777803994281145270272"},
        {1e-45f,
         "0.00000000000000000000000000000000000000000000"
         "1401298464…"},
        {0.296875f, "0.296875"},
    };
    for (const auto& c : cases) EXPECT_EQ(explain::short_decimal(c.value), c.text) << c.value;
}

// The second argument is the word length, and leading zeros fill it: 76 = 64 + 8 + 4 reads
// 01001100 at 8 bits. The last two codes set both end bits, which catches a digit lost at either
// end.
TEST(BinaryCode, DigitsMostSignificantFirst) {
    EXPECT_EQ(engine::BinaryCode(76, 8).text(), "01001100");
    EXPECT_EQ(engine::BinaryCode(1, 1).text(), "1");
    EXPECT_EQ(engine::BinaryCode(0x8001, 16).text(), "1000000000000001");
    EXPECT_EQ(engine::BinaryCode(0x80000001U, 32).text(), "10000000000000000000000000000001");
}

TEST(LessonPlan, WorkedSentencesForTheDefaultInput) {
    const lesson::LessonPlan plan = lesson::make_lesson_plan(engine::trace_conversion(0.3f));
    // 8 comparisons and then 30 cycles, so index 8 below is cycle 1.
    ASSERT_EQ(plan.steps.size(), 38u);
    EXPECT_EQ(text(plan.steps[0].sentence),
              "ステップ 1/8：試行コード 10000000、入力 0.3000000119… ≥ しきい値 0.5？ いいえ → ビット7 は 0 "
              "に確定");
    EXPECT_EQ(
        text(plan.steps[1].sentence),
        "ステップ 2/8：試行コード 01000000、入力 0.3000000119… ≥ しきい値 0.25？ はい → ビット6 は 1 に確定");
    // The question carries the same numbers as the sentence but stops before the outcome.
    EXPECT_EQ(text(plan.steps[0].question),
              "ステップ 1/8：試行コード 10000000、入力 0.3000000119… ≥ しきい値 0.5？ ビット7 は 1 と 0 "
              "のどちらですか？");
    // 0.3 converts to code 76, whose last bit is 0, so cycle 1 subtracts 0. Only this cycle
    // explains where its feedback comes from.
    EXPECT_EQ(text(plan.steps[8].sentence),
              "サイクル 1/30：積分器 0 + 入力 0.3000000119… − 帰還 0 "
              "(逐次比較コードの最後のビットの符号を変えたもの) "
              "を単精度に丸めて 0.3000000119…、"
              "0.3000000119… ≥ 0？ はい → 出力 1");
    // Cycle 1 put out 1, so 1 is subtracted here: 0.3 + 0.3 − 1 falls below zero and the output is
    // 0.
    EXPECT_EQ(text(plan.steps[9].sentence),
              "サイクル 2/30：積分器 0.3000000119… + 入力 0.3000000119… − 帰還 1 を単精度に丸めて "
              "-0.3999999761…、-0.3999999761… ≥ 0？ いいえ → 出力 0");
    EXPECT_EQ(text(plan.steps[9].name), "サイクル 2");
    EXPECT_EQ(text(plan.steps[2].name), "ステップ 3");
}

TEST(LessonPlan, OddCodeSaysWhereTheFirstFeedbackComesFrom) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.7f);
    // 0.7 × 256 = 179.2 gives code 179, which is odd. Its last bit is added in cycle 1, so the
    // sentence, which writes a subtraction, shows (-1).
    ASSERT_EQ(trace.first_feedback, 1);
    const lesson::LessonPlan plan = lesson::make_lesson_plan(trace);
    EXPECT_TRUE(
        contains(text(plan.steps[8].sentence), "帰還 (-1) (逐次比較コードの最後のビットの符号を変えたもの)"));
    EXPECT_FALSE(contains(text(plan.steps[9].sentence), "逐次比較コード"));
}

// Every step's words and bit against the trace, for inputs that matter and for
// several word lengths and cycle counts.
TEST(LessonPlan, FollowsTheTraceStepByStep) {
    // 77/256 equals the threshold of the last trial code, 77, so it checks that equality keeps the
    // bit. -0.25 lies below every threshold and 1.5 above every one, giving codes of all zeros and
    // all ones.
    const struct {
        float input;
        int bits;
        int cycles;
    } cases[] = {
        {0.3f, 8, 30},   {0.4f, 8, 30}, {77.0f / 256.0f, 8, 30},
        {-0.25f, 8, 30}, {1.5f, 8, 30}, {0.3f, 12, 100},
        {0.7f, 5, 7},    {0.4f, 1, 1},  {0.9f, 16, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << " " << c.bits << "/" << c.cycles);
        const engine::ConversionTrace trace = engine::trace_conversion(c.input, {c.bits, c.cycles});
        const lesson::LessonPlan plan = lesson::make_lesson_plan(trace);
        // The comparisons come first in the plan, and both sizes must hold before the loops index
        // into it.
        ASSERT_EQ(plan.comparisons(), c.bits);
        ASSERT_EQ(plan.steps.size(), static_cast<std::size_t>(c.bits + c.cycles));
        const std::string input = "入力 " + explain::short_decimal(trace.input_voltage);
        for (int i = 0; i < c.bits; ++i) {
            const engine::SarStep& taken = trace.steps[static_cast<std::size_t>(i)];
            const LessonStep& step = plan.steps[static_cast<std::size_t>(i)];
            EXPECT_EQ(step.kind, LessonStep::Kind::comparison);
            EXPECT_EQ(step.number, taken.step);
            EXPECT_EQ(step.bit, taken.kept);
            // Checks the bit against the comparison itself as well, so a wrong kept flag in the
            // trace can't pass by agreeing with the plan.
            EXPECT_EQ(step.bit, trace.input_voltage >= taken.threshold);
            // Steps count up while cells count down: with 8 bits, step 1 settles bit 7.
            const std::string decided =
                "ビット" + std::to_string(taken.cell) + " は " + (taken.kept ? "1" : "0") + " に確定";
            for (const std::string& part :
                 {"しきい値 " + explain::short_decimal(taken.threshold), input,
                  "試行コード " + engine::BinaryCode(taken.trial_code, c.bits).text()}) {
                EXPECT_TRUE(contains(text(step.sentence), part)) << text(step.sentence) << " lacks " << part;
                EXPECT_TRUE(contains(text(step.question), part)) << text(step.question) << " lacks " << part;
            }
            EXPECT_TRUE(
                contains(text(step.sentence), std::string(taken.kept ? "はい" : "いいえ") + " → " + decided));
            // The arrow introduces the decision, so a question that contains one would give the
            // answer away.
            EXPECT_FALSE(contains(text(step.question), "→")) << text(step.question);
        }
        for (int j = 0; j < c.cycles; ++j) {
            const engine::Cycle& cycle = trace.cycles[static_cast<std::size_t>(j)];
            // Cycles follow the comparisons, so cycle j stands at index bits + j.
            const LessonStep& step =
                plan.steps[static_cast<std::size_t>(c.bits) + static_cast<std::size_t>(j)];
            EXPECT_EQ(step.kind, LessonStep::Kind::cycle);
            EXPECT_EQ(step.number, cycle.number);
            EXPECT_EQ(step.bit, cycle.bit);
            // Subtracted as a textbook writes it: cycle 1's leftover 1 of the code is -1.
            const std::string feedback = cycle.feedback > 0 ? "(-1)" : std::to_string(-cycle.feedback);
            // The sum ends at the feedback because cycle 1's sentence continues with a note on its
            // origin, while later cycles go straight on to the rounding.
            std::string sum = "積分器 " + explain::short_decimal(cycle.integrator_before);
            sum += " + " + input;
            sum += " − 帰還 " + feedback;
            EXPECT_TRUE(contains(text(step.question), sum)) << text(step.question);
            EXPECT_TRUE(contains(text(step.sentence), sum)) << text(step.sentence);
            const std::string after = explain::short_decimal(cycle.integrator_after);
            // The new integrator value appears twice, as the rounded result and as the left side
            // of the test against 0. Zero itself counts as reached and outputs 1.
            std::string decided = "丸めて " + after;
            decided += "、" + after;
            decided += cycle.bit ? " ≥ 0？ はい → 出力 1" : " ≥ 0？ いいえ → 出力 0";
            EXPECT_TRUE(contains(text(step.sentence), decided)) << text(step.sentence);
            EXPECT_FALSE(contains(text(step.question), "→")) << text(step.question);
        }
    }
}

}  // namespace
