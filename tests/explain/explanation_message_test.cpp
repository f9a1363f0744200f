// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/chart_captions.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"
#include "explain/result_lines.h"

namespace {

using explain::Message;
using explain::plain_text;

TEST(Substitute, PutsEachArgumentInItsPlacesInOnePass) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"%1/%2", {"77", "256"}, "77/256"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 steps, 1/%2; %3 cycles, 1/%3", {"8", "256", "30"}, "8 steps, 1/256; 30 cycles, 1/30"},
        // An argument is never read again, however it looks.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        // A place with no argument, and a '%' before no digit, stay as they are.
        {"%1 %3 100%", {"a", "b"}, "a %3 100%"},
        {"%10:%1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten:1"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(explain::substitute(c.pattern, c.arguments), c.text) << c.pattern;
}

TEST(PlainText, RendersArgumentsThatAreMessagesThemselves) {
    const Message name = explain::translatable("test", "ステップ %1", {explain::whole(3)});
    const Message list = explain::translatable("test", "%1、%2", {name, explain::verbatim("サイクル 5")});
    EXPECT_EQ(plain_text(explain::translatable("test", "間違えた問: %1", {list})),
              "間違えた問: ステップ 3、サイクル 5");
    EXPECT_EQ(plain_text(explain::verbatim("%1")), "%1");
    EXPECT_EQ(plain_text(Message{}), "");
}

// The digits of the window's cells are those Qt wrote before they were written
// here without Qt: a half rounds up in magnitude, a -0 has no sign, and 「%#.6g」
// keeps zeros to six digits, counting the zeros after the point of a value below 1.
TEST(DecimalText, RoundsAndPadsAsTheWindowsCellsRead) {
    const struct {
        double value;
        const char* six_kept;
        const char* six;
        const char* eight;
        const char* fixed;
    } cases[] = {
        {0.0, "0.00000", "0", "0", "0.000000"},
        {-0.0, "0.00000", "0", "0", "0.000000"},
        {0.0078125, "0.0078125", "0.0078125", "0.0078125", "0.007813"},
        {-502909.125, "-502909.", "-502909", "-502909.13", "-502909.125000"},
        {72634.0703125, "72634.1", "72634.1", "72634.07", "72634.070313"},
        {0.0001, "0.000100", "0.0001", "0.0001", "0.000100"},
        {-0.00048272971679687499, "-0.00048273", "-0.00048273", "-0.00048272972", "-0.000483"},
        {0.061227956875, "0.061228", "0.061228", "0.061227957", "0.061228"},
        // Never e-notation: a reader reads the digits in their places.
        {999999.5, "1000000.", "1000000", "999999.5", "999999.500000"},
        {-1e-9, "-0.000000001", "-0.000000001", "-0.000000001", "-0.000000"},
        {0.5, "0.500000", "0.5", "0.5", "0.500000"},
        {1e20, "100000000000000000000.", "100000000000000000000", "100000000000000000000",
         "100000000000000000000.000000"},
        {-3.4028234663852886e38, "-340282000000000000000000000000000000000.",
         "-340282000000000000000000000000000000000", "-340282350000000000000000000000000000000",
         "-340282346638528859811704183484516925440.000000"},
        {std::numeric_limits<double>::infinity(), "inf", "inf", "inf", "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(explain::six_digits_kept(c.value), c.six_kept) << c.value;
        EXPECT_EQ(explain::significant(c.value, 6), c.six) << c.value;
        EXPECT_EQ(explain::significant(c.value, 8), c.eight) << c.value;
        EXPECT_EQ(explain::fixed_six(c.value), c.fixed) << c.value;
    }
}

TEST(ExplanationTables, CellsReadAsTheWindowShowsThem) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f);
    const explain::Table sar = explain::sar_table(trace);
    std::vector<std::string> row;
    for (const Message& cell : sar.rows.at(1)) row.push_back(plain_text(cell));
    EXPECT_EQ(row, (std::vector<std::string>{"2", "01000000", "64", "0.25", "64/256", "はい", "1 に確定",
                                             "64〜127 (0.25 以上 0.5 未満)"}));
    const explain::Table stream = explain::delta_sigma_table(engine::trace_conversion(0.7f));
    EXPECT_EQ(plain_text(stream.rows.at(0).at(1)),
              "-1 (逐次比較のコード 10110011 の最下位ビット 1 が残ったもの)");
    EXPECT_EQ(plain_text(stream.rows.at(1).at(1)), "1");
    EXPECT_EQ(explain::exact_fraction(77, 8), "0.30078125");
    EXPECT_EQ(plain_text(explain::final_code_line(trace)),
              "最終コード (A-D変換値)：01001100 = 76/256 = 0.296875");
    EXPECT_EQ(
        plain_text(explain::comparison_line(trace)),
        "逐次比較型は 8 ステップで 1/256 の刻みまで、ΔΣ型は 30 サイクルで 1/30 の刻みまで入力に近づきます。");
}

TEST(ExplanationTables, LongStreamIsShownByItsStart) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.5f, {8, 100});
    std::string first_bits;
    for (int i = 0; i < 64; ++i) first_bits += trace.cycles[static_cast<std::size_t>(i)].bit ? '1' : '0';
    EXPECT_EQ(plain_text(explain::bit_stream_line(trace)),
              "ビットストリーム：" + first_bits + "… (1 の数 " + std::to_string(trace.ones) + "/100)");
    const engine::ConversionTrace whole = engine::trace_conversion(0.5f, {8, 64});
    EXPECT_EQ(plain_text(explain::bit_stream_line(whole)).find("…"), std::string::npos);
}

}  // namespace

// During a lesson the screen reader hears the count and the average of the cycles
// shown so far, counted here from the modulator's own bits, not the final ones.
TEST(ChartCaptions, DeltaSigmaSummaryCountsOnlyTheCyclesShown) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3f, {8, 30});
    ASSERT_EQ(trace.cycles.size(), 30u);
    for (const int shown : {1, 2, 7, 12, 29, 30}) {
        SCOPED_TRACE(shown);
        int ones = 0;
        for (int i = 0; i < shown; ++i) ones += trace.cycles[static_cast<std::size_t>(i)].bit ? 1 : 0;
        char average[32];
        std::snprintf(average, sizeof average, "%.6f", static_cast<double>(ones) / shown);
        const std::string said = explain::plain_text(explain::delta_sigma_summary(trace, shown));
        EXPECT_NE(said.find(std::to_string(shown) + " サイクルで"), std::string::npos) << said;
        EXPECT_NE(said.find("1 は " + std::to_string(ones) + " 個、平均 " + average), std::string::npos)
            << said;
    }
}

// The screen reader hears the codes that the transfer plot shows, around the input,
// with the input's own code: read against the converter, not the plot's code.
TEST(ChartCaptions, TransferCurveSummaryNamesTheCodesAroundTheInput) {
    struct Case {
        float input;
        int bits;
        const char* shown;  // the first and last code of the plotted window
        const char* code;
    };
    for (const Case& c : {Case{0.3f, 8, "コード 72〜79", "コード 01001100 (76/256)"},
                          Case{0.0f, 8, "コード 0〜7", "コード 00000000 (0/256)"},
                          Case{0.3f, 2, "コード 0〜3", "コード 01 (1/4)"}}) {
        const engine::ConversionTrace trace = engine::trace_conversion(c.input, {c.bits, 30});
        const std::string complete = explain::plain_text(explain::transfer_curve_summary(trace, true));
        EXPECT_NE(complete.find(c.shown), std::string::npos) << complete;
        EXPECT_NE(complete.find(c.code), std::string::npos) << complete;
        EXPECT_NE(complete.find("全 " + std::to_string(1 << c.bits) + " 段"), std::string::npos) << complete;
        const std::string partial = explain::plain_text(explain::transfer_curve_summary(trace, false));
        EXPECT_EQ(partial.find(c.code), std::string::npos) << "before the last step: " << partial;
    }
}
