// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/resolution_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"

namespace {

std::string text(const explain::Message& message) { return explain::plain_text(message); }

// The plot's series are the tables' errors: the successive-approximation error
// after step k is the distance from the input to the low end of the codes the
// table says are left; the delta-sigma error after cycle m is the table's error.
TEST(Resolution, SeriesAreTheTablesErrorsStepByStepAndCycleByCycle) {
    const struct {
        float input;
        engine::ConverterSettings settings;
    } cases[] = {{0.3f, {8, 30}}, {0.7f, {8, 300}}, {0.5f, {8, 30}}, {0.0001f, {16, 4096}}, {1.0f, {4, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto trace = engine::trace_conversion(c.input, c.settings);
        const auto errors = explain::resolution(trace);
        const auto sar = explain::sar_table(trace);
        ASSERT_EQ(errors.sar.size(), sar.rows.size());
        for (std::size_t k = 0; k < sar.rows.size(); ++k) {
            const auto& left = sar.rows[k].back().arguments;  // codes [low, high)
            const double low = std::stod(left[left.size() - 2].text);
            EXPECT_EQ(errors.sar[k].time, static_cast<int>(k) + 1);
            EXPECT_EQ(errors.sar[k].error, std::fabs(low - static_cast<double>(c.input)));
            EXPECT_EQ(errors.sar[k].zero, errors.sar[k].error == 0);
            EXPECT_EQ(errors.sar[k].drawn,
                      errors.sar[k].zero ? explain::kZeroErrorLevel : errors.sar[k].error);
            // The remaining interval is 2^-k wide, so the error stays under the envelope.
            if (c.input < 1.0f) {
                EXPECT_LT(errors.sar[k].error, explain::sar_envelope(errors.sar[k].time));
            }
        }
        const auto ds = explain::delta_sigma_table(trace);
        ASSERT_EQ(errors.delta_sigma.size(), ds.rows.size());
        for (std::size_t m = 0; m < ds.rows.size(); ++m) {
            std::string shown = text(ds.rows[m].back());
            if (shown.front() == '-') shown.erase(0, 1);
            EXPECT_EQ(errors.delta_sigma[m].time, static_cast<int>(m) + 1);
            EXPECT_EQ(explain::significant(errors.delta_sigma[m].error, 6), shown) << "cycle " << m + 1;
        }
    }
}

TEST(Resolution, AnExactHitIsDrawnAtTheZeroLevelAndMarked) {
    const auto errors = explain::resolution(engine::trace_conversion(0.5f, {8, 30}));
    for (const auto& point : errors.sar) {
        EXPECT_TRUE(point.zero);  // 0.5 is met at step 1 and kept
        EXPECT_EQ(point.drawn, std::ldexp(1.0, -24));
    }
    const auto third = explain::resolution(engine::trace_conversion(0.3f, {8, 30}));
    EXPECT_FALSE(third.sar.back().zero);
}

TEST(Resolution, TheSentenceSaysHowManyCyclesMatchTheBits) {
    const auto trace = engine::trace_conversion(0.3f, {8, 30});
    const std::string sentence = text(explain::resolution_sentence(trace, explain::resolution(trace)));
    EXPECT_NE(sentence.find("約 256 サイクル"), std::string::npos) << sentence;
    EXPECT_NE(sentence.find("30 サイクル後"), std::string::npos) << sentence;
    EXPECT_EQ(explain::cycles_to_match(8), 256);
    EXPECT_EQ(explain::cycles_to_match(16), 65536);
}

// Over the inputs k/1024 the worst error after m cycles, against its bound.
TEST(Resolution, WorstErrorOverTheInputsAgainstItsBound) {
    const engine::ConverterSettings settings{8, 512};
    const auto worst = explain::worst_delta_sigma_errors(settings);
    ASSERT_EQ(worst.size(), 512U);
    double largest_ratio = 0;
    for (const auto& point : worst) largest_ratio = std::max(largest_ratio, point.error * point.time);
    // The worst of every input is the largest of their errors, found again here one input at a time.
    for (const int m : {1, 2, 30, 512}) {
        double found = 0;
        for (int k = 0; k <= 1024; ++k) {
            const auto averages = explain::running_averages(
                engine::trace_conversion(static_cast<float>(k) / 1024.0f, settings));
            found = std::max(found, std::fabs(averages[static_cast<std::size_t>(m - 1)].error));
        }
        EXPECT_EQ(worst[static_cast<std::size_t>(m - 1)].error, found) << m;
    }
    // Twice the 1/m bound, from the inputs whose code ends in 1: cycle 1 adds that
    // leftover 1 to the integrator. Started from 0, every input keeps within 1/m,
    // which 16/1024 meets at cycle 384 (up to the rounding of ones/m in double).
    EXPECT_EQ(largest_ratio, 2.0);
    for (int k = 0; k <= 1024; ++k) {
        const auto trace = engine::trace_conversion(static_cast<float>(k) / 1024.0f, settings);
        if (trace.first_feedback != 0) continue;
        const auto averages = explain::running_averages(trace);
        for (std::size_t m = 0; m < averages.size(); ++m)
            ASSERT_LE(std::fabs(averages[m].error),
                      explain::delta_sigma_envelope(static_cast<int>(m) + 1) * (1 + 1e-12))
                << k << "/1024 cycle " << m + 1;
    }
    const std::string sentence = text(explain::worst_case_sentence(worst));
    EXPECT_NE(sentence.find(explain::significant(largest_ratio, 6) + " 倍"), std::string::npos) << sentence;
}

}  // namespace
