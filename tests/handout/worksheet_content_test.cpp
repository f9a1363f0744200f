// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' tables as a class reads them, against a modulator and a rounding
// of this test's own: the key's integrators at four decimals, their signs and bits,
// the threshold fractions and the answers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/message.h"
#include "handout/converted_input.h"
#include "handout/reading_tables.h"
#include "handout/worksheet_content.h"
#include "support/reading_model.h"

namespace {

using kelvasto_test::model_stream;
using kelvasto_test::ModelCycle;
using kelvasto_test::rounded_half_up;

std::vector<std::string> plain_texts(const std::vector<explain::Message>& messages) {
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const explain::Message& message : messages) texts.push_back(explain::plain_text(message));
    return texts;
}

struct KeyCase {
    const char* text;
    engine::ConverterSettings settings;
};
const KeyCase kKeyCases[] = {{"0.3", {}}, {"0.7", {}}, {"0.61803", {12, 40}}, {"0.123456", {12, 40}}};

// Cycle by cycle, from each start: the feedback subtracted, the integrator before and
// after rounded half up on its exact value, its sign the output bit, the ones so far.
TEST(ReadingTables, TheKeysIntegratorsAreTheModelsRoundedAsTheRuleBoxSays) {
    for (const KeyCase& c : kKeyCases) {
        for (const handout::StreamStart start : {engine::StreamStart::reset, engine::StreamStart::last_bit}) {
            const bool reset = start == engine::StreamStart::reset;
            SCOPED_TRACE(testing::Message()
                         << c.text << " at " << c.settings.bits << " bits, " << c.settings.cycles
                         << " cycles, " << (reset ? "reset" : "last bit"));
            const handout::ConvertedInput input = handout::convert_inputs({c.text}, c.settings, start)[0];
            const float x = std::strtof(c.text, nullptr);
            const int first_added = reset ? 0 : static_cast<int>(input.trace.final_code & 1U);
            const std::vector<ModelCycle> model = model_stream(x, c.settings.cycles, first_added);
            const explain::Table table = handout::reading_delta_sigma_table(input.trace, false);
            ASSERT_EQ(table.rows.size(), model.size());
            int ones = 0;
            for (std::size_t i = 0; i < model.size(); ++i) {
                const ModelCycle& m = model[i];
                ones += m.bit ? 1 : 0;
                const std::vector<std::string> row = plain_texts(table.rows[i]);
                const std::vector<std::string> expected = {std::to_string(i + 1),
                                                           std::to_string(m.subtracted),
                                                           rounded_half_up(m.before, 4),
                                                           rounded_half_up(m.after, 4),
                                                           m.bit ? "1" : "0",
                                                           std::to_string(ones)};
                EXPECT_EQ(row, expected) << "cycle " << i + 1;
                EXPECT_EQ(row[3][0] != '-', m.bit) << "the sign tells the bit, cycle " << i + 1;
            }
        }
    }
}

// 0.4 from reset: cycle 5 ends at +2.98e-8, read 0.0000, and outputs 1; cycle 10
// ends a little below 0, read -0.0000, and outputs 0.
TEST(ReadingTables, AnIntegratorRoundedToZeroKeepsTheSignOfItsBit) {
    const handout::ConvertedInput input = handout::convert_inputs({"0.4"}, {})[0];
    const explain::Table table = handout::reading_delta_sigma_table(input.trace, false);
    int zeros = 0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const std::string after = explain::plain_text(table.rows[i][3]);
        if (after != "0.0000" && after != "-0.0000") continue;
        ++zeros;
        EXPECT_EQ(after == "0.0000", input.trace.cycles[i].bit) << "cycle " << i + 1;
    }
    EXPECT_GE(zeros, 2);
    EXPECT_EQ(explain::plain_text(table.rows[4][3]), "0.0000");
    EXPECT_TRUE(input.trace.cycles[4].bit);
}

TEST(ReadingTables, RatiosRoundHalfUpOnTheExactFraction) {
    const struct {
        long long ones, cycles;
        const char* reads;
    } cases[] = {{10, 30, "0.3333"}, {20, 30, "0.6667"}, {1, 160, "0.0063"},     {1, 32, "0.0313"},
                 {0, 7, "0.0000"},   {7, 7, "1.0000"},   {4095, 4096, "0.9998"}, {1, 40000, "0.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(handout::ratio_four_decimals(c.ones, c.cycles), c.reads) << c.ones << "/" << c.cycles;
}

// The thresholds as code/2^N and in as many decimals as tell them from the input,
// the exact digits only in their own table.
TEST(ReadingTables, ThresholdsReadAsFractionsAndTheExactDigitsStandApart) {
    const handout::ConvertedInput input = handout::convert_inputs({"0.3"}, {16, 4})[0];
    const explain::Table sar = handout::reading_sar_table(input.trace);
    ASSERT_EQ(sar.rows.size(), 16U);
    EXPECT_EQ(plain_texts(sar.rows[15]),
              (std::vector<std::string>{"16", "0100110011001101", "19661", "0.300003", "19661/65536",
                                        "いいえ", "0", "19660"}));
    EXPECT_EQ(explain::plain_text(sar.rows[0][7]), "0〜32767");
    const explain::Table exact = handout::exact_values_table(input.trace);
    ASSERT_EQ(exact.rows.size(), 2U + 16U + 4U);
    EXPECT_EQ(plain_texts(exact.rows[0]), (std::vector<std::string>{"入力", "0.300000011920928955078125"}));
    EXPECT_EQ(plain_texts(exact.rows[1]),
              (std::vector<std::string>{"入力のビット列", "0 01111101 00110011001100110011010"}));
    EXPECT_EQ(plain_texts(exact.rows[17]),
              (std::vector<std::string>{"しきい値 (ステップ 16)", "0.3000030517578125"}));
    EXPECT_EQ(plain_texts(exact.rows[18]),
              (std::vector<std::string>{"積分器の値 (サイクル 1、更新後)", "0.300000011920928955078125"}));
}

// The answers as the tables read them; the rule box names the start it uses.
TEST(WorksheetAnswers, TheKeyGivesTheCodeTheStreamAndBothEstimatesAndTheRulesNameTheStart) {
    const handout::ConvertedInput reset = handout::convert_inputs({"0.3"}, {})[0];
    EXPECT_EQ(plain_texts(handout::worksheet_answer_values(reset.trace)),
              (std::vector<std::string>{"01001100", "100100100100010010010001001001", "76/256 = 0.2969",
                                        "10/30 = 0.3333"}));
    // 0.7's code 179 is odd: the window's cycle 1 starts by adding its last bit.
    const handout::ConvertedInput window =
        handout::convert_inputs({"0.7"}, {}, engine::StreamStart::last_bit)[0];
    EXPECT_EQ(window.trace.cycles[0].feedback, 1);
    EXPECT_EQ(handout::subtracted_feedback(window.trace.cycles[0]), "-1");
    auto rules_text = [](const handout::ConvertedInput& input) {
        std::string all;
        for (const std::string& rule : plain_texts(handout::worksheet_rules(input))) all += rule + "\n";
        return all;
    };
    EXPECT_NE(rules_text(reset).find("リセットから始めるので、サイクル 1 の帰還は 0"), std::string::npos);
    EXPECT_NE(rules_text(window).find("最下位ビット"), std::string::npos);
    EXPECT_EQ(rules_text(reset).find("最下位ビット"), std::string::npos);
    EXPECT_NE(rules_text(reset).find("積分器の値 (更新後) = 積分器の値 (更新前) + 入力 − 帰還"),
              std::string::npos);
}

}  // namespace
