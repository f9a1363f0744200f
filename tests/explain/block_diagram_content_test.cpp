// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/block_diagram_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace {

using explain::DiagramHiding;

std::string text(const explain::Message& message) { return explain::plain_text(message); }

std::vector<std::string> texts(const std::vector<explain::Message>& messages) {
    std::vector<std::string> all;
    all.reserve(messages.size());
    for (const auto& message : messages) all.push_back(text(message));
    return all;
}

bool any_holds(const std::vector<std::string>& sentences, const std::string& part) {
    for (const auto& sentence : sentences)
        if (sentence.find(part) != std::string::npos) return true;
    return false;
}

// Reads an exact decimal back: every digit is there, so strtod gives the very value.
double value_of(const explain::Message& number) { return std::strtod(number.text.c_str(), nullptr); }

TEST(BlockDiagram, ThreeTenthsAtEightBitsStepThreeAndCycleTwo) {
    const auto trace = engine::trace_conversion(0.3f, {8, 30});
    const auto sar = explain::sar_diagram(trace, 2, DiagramHiding::none);
    EXPECT_EQ(sar.step, 3);
    EXPECT_EQ(text(*sar.threshold), "0.375");
    EXPECT_EQ(sar.decision, false);
    EXPECT_EQ(text(sar.trial_register), "01100000");
    EXPECT_EQ(sar.trial_bit, 5);
    EXPECT_EQ(text(*sar.register_after), "01000000");
    EXPECT_EQ(text(sar.held), "0.300000011920928955078125");

    const auto ds = explain::delta_sigma_diagram(trace, 1, DiagramHiding::none);
    EXPECT_EQ(ds.cycle, 2);
    EXPECT_EQ(text(ds.integrator_before), "0.300000011920928955078125");
    EXPECT_EQ(text(*ds.integrator_after), "-0.39999997615814208984375");
    EXPECT_EQ(ds.bit, false);
    EXPECT_EQ(text(ds.feedback), "1");
    EXPECT_EQ(text(ds.difference), "-0.699999988079071044921875");
    EXPECT_EQ(text(*ds.next_feedback), "0");

    // The text alternative holds the same exact values, one sentence a block.
    const auto sar_text = texts(sar.sentences);
    EXPECT_EQ(sar_text.size(), 5U);
    for (const char* part : {"0.300000011920928955078125", "0.375", "01100000", "01000000", "96/256"})
        EXPECT_TRUE(any_holds(sar_text, part)) << part;
    const auto ds_text = texts(ds.sentences);
    EXPECT_EQ(ds_text.size(), 6U);
    for (const char* part : {"-0.39999997615814208984375", "-0.699999988079071044921875", "帰還 1 を引いた"})
        EXPECT_TRUE(any_holds(ds_text, part)) << part;
}

// Every step and cycle of several conversions against the trace, each value read
// back from its digits and checked by the loop's own rule.
TEST(BlockDiagram, EveryStepAndCycleFollowsTheLoop) {
    const struct {
        float input;
        engine::ConverterSettings settings;
    } cases[] = {{0.3f, {8, 30}}, {0.7f, {8, 30}}, {0.05f, {5, 12}}, {1.0f, {8, 9}}, {0.123456f, {16, 200}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto trace = engine::trace_conversion(c.input, c.settings);
        const int bits = c.settings.bits;
        for (int i = 0; i < bits; ++i) {
            const auto d = explain::sar_diagram(trace, i, DiagramHiding::none);
            const std::string trial = text(d.trial_register);
            ASSERT_EQ(trial.size(), static_cast<std::size_t>(bits));
            EXPECT_EQ(d.trial_bit, bits - 1 - i);
            const std::size_t place = static_cast<std::size_t>(bits - 1 - d.trial_bit);
            EXPECT_EQ(trial[place], '1');
            EXPECT_EQ(trial.find('1', place + 1), std::string::npos);  // the bits below are still 0
            EXPECT_EQ(value_of(*d.threshold),
                      std::ldexp(static_cast<double>(std::stoul(trial, nullptr, 2)), -bits));
            EXPECT_EQ(*d.decision, static_cast<double>(c.input) >= value_of(*d.threshold));
            std::string after = trial;
            after[place] = *d.decision ? '1' : '0';
            EXPECT_EQ(text(*d.register_after), after);
            if (i + 1 < bits) {
                // The next trial keeps what this step wrote.
                const std::string next =
                    text(explain::sar_diagram(trace, i + 1, DiagramHiding::none).trial_register);
                EXPECT_EQ(next.substr(0, place + 1), after.substr(0, place + 1));
            }
        }
        // As a textbook draws the loop: the DAC's output is subtracted, 1 after a 1 and
        // 0 after a 0; cycle 1's leftover last bit of the code is added, -1 subtracted.
        float integrator = 0;
        int feedback = -static_cast<int>(trace.final_code & 1);
        for (int i = 0; i < c.settings.cycles; ++i) {
            const auto d = explain::delta_sigma_diagram(trace, i, DiagramHiding::none);
            EXPECT_EQ(value_of(d.integrator_before), integrator);
            EXPECT_EQ(std::stoi(text(d.feedback)), feedback);
            EXPECT_EQ(value_of(d.difference), static_cast<double>(c.input) - feedback);
            integrator = static_cast<float>(static_cast<double>(integrator) + value_of(d.difference));
            EXPECT_EQ(value_of(*d.integrator_after), integrator);
            EXPECT_EQ(*d.bit, integrator >= 0);
            feedback = *d.bit ? 1 : 0;
            EXPECT_EQ(std::stoi(text(*d.next_feedback)), feedback);
        }
    }
}

// What the hiding keeps back must not reach the picture or the words: the hidden
// diagram of a step reads the same whichever way the step went.
TEST(BlockDiagram, PredictModeHoldsNothingOfTheDecision) {
    const auto trace = engine::trace_conversion(0.3f, {8, 30});
    auto flipped = trace;
    engine::SarStep& step = flipped.steps[2];
    step.kept = !step.kept;
    step.code_after ^= 1U << step.cell;
    engine::Cycle& cycle = flipped.cycles[1];
    cycle.bit = !cycle.bit;
    cycle.integrator_after = -cycle.integrator_after;

    for (const auto hiding : {DiagramHiding::decision, DiagramHiding::decision_and_threshold}) {
        const auto sar = explain::sar_diagram(trace, 2, hiding);
        EXPECT_FALSE(sar.decision);
        EXPECT_FALSE(sar.register_after);
        EXPECT_EQ(texts(sar.sentences), texts(explain::sar_diagram(flipped, 2, hiding).sentences));
        const auto ds = explain::delta_sigma_diagram(trace, 1, hiding);
        EXPECT_FALSE(ds.bit);
        EXPECT_FALSE(ds.integrator_after);
        EXPECT_FALSE(ds.next_feedback);
        EXPECT_EQ(texts(ds.sentences), texts(explain::delta_sigma_diagram(flipped, 1, hiding).sentences));
        EXPECT_FALSE(any_holds(texts(ds.sentences), "-0.39999997615814208984375"));
        EXPECT_FALSE(any_holds(texts(sar.sentences), "01000000"));
    }
    // Once decided the two differ, so the comparison above can tell.
    EXPECT_NE(texts(explain::sar_diagram(trace, 2, DiagramHiding::none).sentences),
              texts(explain::sar_diagram(flipped, 2, DiagramHiding::none).sentences));
    EXPECT_NE(texts(explain::delta_sigma_diagram(trace, 1, DiagramHiding::none).sentences),
              texts(explain::delta_sigma_diagram(flipped, 1, DiagramHiding::none).sentences));

    // The harder level keeps the threshold back as well; the trial code stays, to work it out from.
    auto other_threshold = trace;
    other_threshold.steps[2].threshold = 0.125f;
    const auto hard = explain::sar_diagram(trace, 2, DiagramHiding::decision_and_threshold);
    EXPECT_FALSE(hard.threshold);
    EXPECT_EQ(
        texts(hard.sentences),
        texts(explain::sar_diagram(other_threshold, 2, DiagramHiding::decision_and_threshold).sentences));
    EXPECT_TRUE(any_holds(texts(hard.sentences), "01100000"));
    EXPECT_EQ(text(*explain::sar_diagram(trace, 2, DiagramHiding::decision).threshold), "0.375");
}

}  // namespace
