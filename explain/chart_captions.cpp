// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_captions.h"

#include <algorithm>

#include "decimal_text.h"
#include "engine/successive_approximation.h"
#include "explanation_tables.h"
#include "plot_windows.h"

namespace explain {

namespace {

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::charts";

Message caption(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

Message eight_digits(double value) { return verbatim(significant(value, 8)); }

// Expects shown to lie between 0 and the number of steps, which the caller ensures by clamping,
// because the loop indexes the steps unchecked. With nothing shown it returns a translatable word,
// so the sentence that embeds it has no gap. Otherwise the list is verbatim digits, the same in
// every language.
Message thresholds_text(const engine::ConversionTrace& trace, int shown) {
    if (shown == 0) return caption(KELVASTO_TRANSLATABLE("explanation::charts", "なし"));
    std::string values;
    for (int i = 0; i < shown; ++i) {
        if (i > 0) values += ", ";
        values += significant(trace.steps[static_cast<std::size_t>(i)].threshold, 8);
    }
    return verbatim(values);
}

}  // namespace

ChartCaptions sar_staircase_captions() {
    return {caption(KELVASTO_TRANSLATABLE("explanation::charts", "逐次比較：しきい値の階段")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "ステップ")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "電圧"))};
}

ChartCaptions delta_sigma_captions() {
    return {caption(KELVASTO_TRANSLATABLE("explanation::charts", "ΔΣ：積分器と出力ビット")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "サイクル")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "値"))};
}

ChartCaptions transfer_curve_captions() {
    return {caption(KELVASTO_TRANSLATABLE("explanation::charts", "逐次比較型の変換特性 (入力のまわり)")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "入力 × 2<sup>N</sup> (LSB)")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "コード"))};
}

Message sar_staircase_summary(const engine::ConversionTrace& trace, int shown_steps, bool complete) {
    // A count below zero or past the last step is pulled into range here, and thresholds_text
    // relies on that.
    const int shown = std::clamp(shown_steps, 0, static_cast<int>(trace.steps.size()));
    // The order matters: these three fill %1 to %3 in both sentences below.
    std::vector<Message> values{exact_number(exact_decimal(trace.input_voltage)), whole(shown),
                                thresholds_text(trace, shown)};
    if (!complete) {
        return caption(KELVASTO_TRANSLATABLE("explanation::charts",
                                             "しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値は %3。"),
                       std::move(values));
    }
    const int bits = trace.settings.bits;
    // The final code's values become %4 to %7, after the three already there. The interval runs
    // from this code's fraction up to, but not including, the next code's: code 76 in 8 bits gives
    // 0.296875 and 0.30078125. For the highest code the upper edge is 1.
    values.insert(values.end(),
                  {code_digits(trace.final_code, bits), code_over_full_scale(trace.final_code, bits),
                   eight_digits(engine::code_fraction(trace.final_code, bits)),
                   eight_digits(engine::code_fraction(trace.final_code + 1, bits))});
    return caption(KELVASTO_TRANSLATABLE("explanation::charts",
                                         "しきい値の階段の図。入力 %1。ステップ 1〜%2 のしきい値は %3。"
                                         "最終コード %4 (%5) の区間は %6 以上 %7 未満。"),
                   std::move(values));
}

Message delta_sigma_summary(const engine::ConversionTrace& trace, int shown_cycles) {
    const int shown = std::clamp(shown_cycles, 0, static_cast<int>(trace.cycles.size()));
    // Returning here protects the code below, which takes the first cycle and the average at shown
    // - 1; neither exists when no cycle is shown.
    if (shown == 0)
        return caption(KELVASTO_TRANSLATABLE("explanation::charts", "ΔΣ型の図。まだサイクルはありません。"));
    const std::vector<RunningAverage> averages = running_averages(trace);
    // The range starts from the first cycle's value after its update, so the integrator's value
    // before cycle 1 does not count towards it. Starting from 0 instead would wrongly widen a
    // range that never reaches 0.
    float lowest = trace.cycles.front().integrator_after;
    float highest = lowest;
    for (int i = 0; i < shown; ++i) {
        lowest = std::min(lowest, trace.cycles[static_cast<std::size_t>(i)].integrator_after);
        highest = std::max(highest, trace.cycles[static_cast<std::size_t>(i)].integrator_after);
    }
    // The running average at the last shown cycle covers just the cycles up to there, so the ones
    // and the average agree with the count in %2 even when the trace is longer.
    const RunningAverage& last = averages[static_cast<std::size_t>(shown - 1)];
    // The average has six decimals but the error six significant digits, so a small error keeps
    // its digits: 0.0000123456 would shrink to 0.000012 with six decimals.
    return caption(KELVASTO_TRANSLATABLE(
                       "explanation::charts",
                       "ΔΣ型の図。入力 %1。%2 サイクルで積分器は %3 から %4 の間を動き、出力ビットの 1 "
                       "は %5 個、平均 %6 は入力との差 %7。"),
                   {exact_number(exact_decimal(trace.input_voltage)), whole(shown), eight_digits(lowest),
                    eight_digits(highest), whole(last.ones), verbatim(fixed_six(last.average)),
                    verbatim(significant(last.error, 6))});
}

Message transfer_curve_summary(const engine::ConversionTrace& trace, bool complete) {
    const int bits = trace.settings.bits;
    const CodeWindow window = transfer_window(trace);
    const Message first = verbatim(std::to_string(window.first_code));
    // The last code is inclusive, hence the minus one: a window of 13 codes starting at 70 ends at
    // 82.
    const Message last = verbatim(std::to_string(window.first_code + window.codes - 1));
    // One step per code, so 8 bits give 256. The 1LL makes the shift in 64 bits, where 31 bits
    // would overflow an int.
    const Message steps = whole(1LL << bits);
    // Until the conversion is complete the text names neither the input nor its code. Both texts
    // use %1 to %3 alike, and the complete one adds %4 to %6.
    if (!complete) {
        return caption(KELVASTO_TRANSLATABLE(
                           "explanation::charts",
                           "変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を LSB 単位の入力に対して"
                           "示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。"),
                       {steps, first, last});
    }
    return caption(KELVASTO_TRANSLATABLE(
                       "explanation::charts",
                       "変換特性の図。全 %1 段の階段のうち、コード %2〜%3 の段を LSB 単位の入力に対して"
                       "示し、その下に量子化誤差 (推定値 − 入力、LSB) を示す。"
                       "現在の入力 %4 はコード %5 (%6)。"),
                   {steps, first, last, exact_number(exact_decimal(trace.input_voltage)),
                    code_digits(trace.final_code, bits), code_over_full_scale(trace.final_code, bits)});
}

}  // namespace explain
