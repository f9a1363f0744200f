// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's content: integrators to four signed decimals from their exact
// digits, and the key's table, whose signs are the output bits.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/conversion_trace.h"
#include "explain/decimal_text.h"
#include "handout/worksheet_content.h"

namespace {

TEST(SignedFourDecimals, RoundsTheExactDigitsAndKeepsTheSignThatDecidesTheBit) {
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.3f, "+0.3000"},
        {-0.39999998f, "-0.4000"},
        {2.98023224e-8f, "+0.0000"},   // 0.4's cycle 5: outputs 1
        {-2.98023224e-8f, "-0.0000"},  // outputs 0
        {0.0f, "+0.0000"},
        {-0.0f, "+0.0000"},  // -0 >= 0: the modulator outputs 1
        {1e-45f, "+0.0000"},
        {-1e-45f, "-0.0000"},
        // The nearest single to 0.00005 lies just below it (0.0000499999987…) and
        // rounds down; the next one up rounds up: the exact digits decide.
        {0.00005f, "+0.0000"},
        {std::nextafter(0.00005f, 1.0f), "+0.0001"},
        {-std::nextafter(0.00005f, 1.0f), "-0.0001"},
        {0.99999994f, "+1.0000"},  // a carry through every digit
        {-9.99995f, "-10.0000"},   // -9.99995040893…: a carry into a new whole digit
        {1.5f, "+1.5000"},
        {3.4028235e38f, "+340282346638528859811704183484516925440.0000"},
        {infinity, "+inf"},
        {-infinity, "-inf"},
        {std::nanf(""), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(handout::signed_four_decimals(c.value), c.text) << c.value;
}

// The key's integrators: to four decimals, each sign the bit the cycle output, with
// the exact value beside; the student's table has no exact values.
TEST(WorksheetTable, IntegratorsToFourSignedDecimalsBesideTheirExactValues) {
    for (const float input : {0.3f, 0.4f, -0.5f, 1e-45f}) {
        SCOPED_TRACE(input);
        const engine::ConversionTrace trace = engine::trace_conversion(input);
        const explain::Table key = handout::worksheet_delta_sigma_table(trace, true);
        const explain::Table student = handout::worksheet_delta_sigma_table(trace, false);
        ASSERT_EQ(key.rows.size(), trace.cycles.size());
        EXPECT_EQ(student.headers.size() + 1, key.headers.size());
        int ones = 0;
        for (std::size_t i = 0; i < trace.cycles.size(); ++i) {
            const engine::Cycle& cycle = trace.cycles[i];
            ones += cycle.bit ? 1 : 0;
            const std::vector<explain::Message>& row = key.rows[i];
            ASSERT_EQ(row.size(), key.headers.size());
            EXPECT_EQ(row[2].text, handout::signed_four_decimals(cycle.integrator_before));
            EXPECT_EQ(row[3].text, handout::signed_four_decimals(cycle.integrator_after));
            EXPECT_EQ(row[3].text[0] == '+', cycle.bit) << "cycle " << cycle.number;
            EXPECT_EQ(row[4].text, cycle.bit ? "1" : "0");
            EXPECT_EQ(explain::plain_text(row[5]), std::to_string(ones));
            EXPECT_EQ(row[6].text, explain::exact_decimal(cycle.integrator_after));
        }
    }
    const engine::ConversionTrace point_four = engine::trace_conversion(0.4f);
    EXPECT_EQ(handout::worksheet_delta_sigma_table(point_four, true).rows[4][3].text, "+0.0000");
    EXPECT_TRUE(point_four.cycles[4].bit);
}

TEST(WorksheetAnswers, TheKeyGivesTheCodeTheStreamAndBothEstimates) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    const std::vector<explain::Message> values = handout::worksheet_answer_values(trace);
    ASSERT_EQ(values.size(), handout::worksheet_answers().size());
    EXPECT_EQ(explain::plain_text(values[0]), "01001100");
    EXPECT_EQ(explain::plain_text(values[1]), "100100100100010010010001001001");
    EXPECT_EQ(explain::plain_text(values[2]), "76/256 = 0.296875");
    EXPECT_EQ(explain::plain_text(values[3]), "10/30 = 0.333333");
}

}  // namespace
