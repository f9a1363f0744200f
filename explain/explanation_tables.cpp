// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_tables.h"

#include "decimal_text.h"
#include "engine/binary_code.h"
#include "engine/successive_approximation.h"
#include "forms/reading_number.h"

namespace explain {

namespace {

// The context of every text below, written out in each KELVASTO_TRANSLATABLE
// too, where lupdate reads it.
constexpr const char* kContext = "explanation::tables";

// Binds a source text to this table's context. The message keeps the source as a bare pointer, so
// the text must be a literal or otherwise outlive every message made from it.
Message cell(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

Message yes_no(bool yes) {
    return yes ? cell(KELVASTO_TRANSLATABLE("explanation::tables", "はい"))
               : cell(KELVASTO_TRANSLATABLE("explanation::tables", "いいえ"));
}

// code/2^N, read beside the input as a threshold is.
Message threshold_number(std::uint32_t code, int bits, float input) {
    // The cell's text is the full exact fraction. read_as only sets a second, shorter form beside
    // it and leaves that text untouched.
    return read_as(exact_number(exact_fraction(code, bits)), forms::threshold_reading(code, bits, input));
}

// After a step, the bits below it are still open: every code from code_after up to
// code_after with all of them set is still possible.
Message remaining_codes(const engine::SarStep& step, int bits, float input) {
    // For 8 bits after step 3, five bits are open, so open is 31. With code_after 64, the codes 64
    // to 95 remain. The shift needs step.step to lie between 1 and bits.
    const std::uint32_t open = (std::uint32_t{1} << (bits - step.step)) - 1;
    const std::uint32_t lowest = step.code_after;
    const std::uint32_t highest = step.code_after + open;
    const Message low = threshold_number(lowest, bits, input);
    // The upper bound is the threshold of the code after the highest one, and is excluded: codes
    // 64 to 95 of 256 cover 0.25 up to but not including 96/256 = 0.375. When the highest code is
    // all ones, this becomes 2^N/2^N, the full scale.
    const Message high = threshold_number(highest + 1, bits, input);
    // After the last step no bit is open and lowest equals highest, so one code is written instead
    // of a range from a code to itself.
    if (open == 0)
        return cell(KELVASTO_TRANSLATABLE("explanation::tables", "%1 (%2 以上 %3 未満)"),
                    {whole(lowest), low, high});
    return cell(KELVASTO_TRANSLATABLE("explanation::tables", "%1〜%2 (%3 以上 %4 未満)"),
                {whole(lowest), whole(highest), low, high});
}

Message feedback_cell(const engine::ConversionTrace& trace, const engine::Cycle& cycle) {
    // The trace holds the feedback as the value a cycle adds, while the column shows what is
    // subtracted, so the sign is turned: an added -1 reads 1.
    Message value = subtracted_feedback(cycle.feedback);
    // Only cycle 1 takes its feedback from the last bit of the successive-approximation result, so
    // only its cell carries the note with the final code and that bit.
    if (cycle.number != 1) return value;
    return cell(KELVASTO_TRANSLATABLE("explanation::tables",
                                      "%1 (逐次比較のコード %2 の最下位ビット %3 が残ったもの)"),
                {value, code_digits(trace.final_code, trace.settings.bits), whole(trace.first_feedback)});
}

// Keeps the float's exact decimal expansion as the text and attaches a reading of the same value,
// as the threshold cells do.
Message integrator_value(float value) {
    return read_as(exact_number(exact_decimal(value)), forms::reading_value(value));
}

}  // namespace

// Counts the ones in a single pass, so cycles must be in order and numbered from 1, since the
// number is the divisor. Bits 1, 0, 1 give ones 1, 1, 2 and averages 1, 0.5 and 2/3.
std::vector<RunningAverage> running_averages(const engine::ConversionTrace& trace) {
    std::vector<RunningAverage> averages;
    averages.reserve(trace.cycles.size());
    int ones = 0;
    for (const engine::Cycle& cycle : trace.cycles) {
        if (cycle.bit) ++ones;
        const double average = static_cast<double>(ones) / cycle.number;
        // The single-precision input is widened to double before subtracting, so the error is
        // measured against the value the converter used and not the decimal that was typed.
        averages.push_back({ones, average, average - static_cast<double>(trace.input_voltage)});
    }
    return averages;
}

Message code_digits(std::uint32_t code, int bits) {
    Message digits = verbatim(engine::BinaryCode(code, bits).text());
    // Marks the text as a binary code, which lets a view group or shorten it without changing the
    // stored digits.
    digits.digits = Message::Digits::code;
    return digits;
}

// The fraction is not reduced: 2 ones in 4 cycles stay "2/4", so both counts can be read off.
Message ratio(long long numerator, long long denominator) {
    return verbatim(std::to_string(numerator) + "/" + std::to_string(denominator));
}

Message code_over_full_scale(std::uint32_t code, int bits) { return ratio(code, 1LL << bits); }

Message subtracted_feedback(int added) { return whole(-added); }

std::vector<Message> sar_headers() {
    return {cell(KELVASTO_TRANSLATABLE("explanation::tables", "ステップ")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "試行コード (2進)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "試行コード (10進)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "しきい値 (10進)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "しきい値 (分数)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "入力 ≥ しきい値？")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "ビット")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "残りの候補コード (入力の範囲)"))};
}

// The cells must stay in the order of sar_headers, as nothing but position ties a cell to its
// column. An index outside the steps, negative ones included, makes at() throw.
std::vector<Message> sar_row(const engine::ConversionTrace& trace, int index) {
    const engine::SarStep& step = trace.steps.at(static_cast<std::size_t>(index));
    const int bits = trace.settings.bits;
    return {whole(step.step),
            code_digits(step.trial_code, bits),
            whole(step.trial_code),
            read_as(exact_number(exact_decimal(step.threshold)),
                    forms::threshold_reading(step.trial_code, bits, trace.input_voltage)),
            code_over_full_scale(step.trial_code, bits),
            yes_no(step.kept),
            step.kept ? cell(KELVASTO_TRANSLATABLE("explanation::tables", "1 に確定"))
                      : cell(KELVASTO_TRANSLATABLE("explanation::tables", "0 に確定")),
            remaining_codes(step, bits, trace.input_voltage)};
}

Table sar_table(const engine::ConversionTrace& trace) {
    Table table{sar_headers(), {}};
    table.rows.reserve(trace.steps.size());
    for (int i = 0; i < static_cast<int>(trace.steps.size()); ++i) table.rows.push_back(sar_row(trace, i));
    return table;
}

std::vector<Message> delta_sigma_headers() {
    return {cell(KELVASTO_TRANSLATABLE("explanation::tables", "サイクル")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "帰還")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "積分器の値 (更新前)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "積分器の値 (更新後)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "出力ビット")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "1 の数")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "1 の割合 (1 の数÷サイクル数)")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "誤差 (1 の割合 − 入力)"))};
}

// The caller must pass the average belonging to the same index; the two are not checked against
// each other. The cells follow the order of delta_sigma_headers.
std::vector<Message> delta_sigma_row(const engine::ConversionTrace& trace, const RunningAverage& average,
                                     int index) {
    const engine::Cycle& cycle = trace.cycles.at(static_cast<std::size_t>(index));
    return {whole(cycle.number),
            feedback_cell(trace, cycle),
            integrator_value(cycle.integrator_before),
            integrator_value(cycle.integrator_after),
            verbatim(std::string(1, engine::bit_digit(cycle.bit))),
            whole(average.ones),
            verbatim(fixed_six(average.average)),
            verbatim(significant(average.error, 6))};
}

Table delta_sigma_table(const engine::ConversionTrace& trace) {
    Table table{delta_sigma_headers(), {}};
    // Computed once for the whole table. Recounting the ones for each row would make the work grow
    // with the square of the cycles.
    const std::vector<RunningAverage> averages = running_averages(trace);
    table.rows.reserve(averages.size());
    for (int i = 0; i < static_cast<int>(averages.size()); ++i) {
        table.rows.push_back(delta_sigma_row(trace, averages[static_cast<std::size_t>(i)], i));
    }
    return table;
}

std::vector<Message> comparison_headers() {
    return {cell(KELVASTO_TRANSLATABLE("explanation::tables", "方式")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "推定値")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "値")),
            cell(KELVASTO_TRANSLATABLE("explanation::tables", "誤差 (推定値 − 入力)"))};
}

// Both rows subtract the same input from their estimate, so a positive error means the estimate is
// too high. With 8 bits, code 77 gives 77/256 = 0.30078125, about 0.00078 above an input of 0.3.
Table comparison_table(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    const auto input = static_cast<double>(trace.input_voltage);
    const double sar_estimate = engine::code_fraction(trace.final_code, bits);
    const int cycles = static_cast<int>(trace.cycles.size());
    // With no cycles the estimate is set to 0 instead of dividing by zero, and its error is then
    // minus the input.
    const double stream_estimate = cycles > 0 ? static_cast<double>(trace.ones) / cycles : 0.0;
    return {
        comparison_headers(),
        {{cell(KELVASTO_TRANSLATABLE("explanation::tables", "逐次比較型 (コード/%1)"), {whole(1LL << bits)}),
          code_over_full_scale(trace.final_code, bits), exact_number(exact_fraction(trace.final_code, bits)),
          verbatim(six_digits_kept(sar_estimate - input))},
         {cell(KELVASTO_TRANSLATABLE("explanation::tables", "ΔΣ型 (1 の数÷サイクル数)")),
          ratio(trace.ones, cycles), verbatim(six_digits_kept(stream_estimate)),
          verbatim(six_digits_kept(stream_estimate - input))}}};
}

}  // namespace explain
