// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading_tables.h"

#include "engine/binary_code.h"
#include "explain/decimal_text.h"
#include "forms/reading_number.h"

namespace handout {

using explain::Message;
using explain::verbatim;
using explain::whole;

namespace {

// Turns a finished conversion trace into tables of messages, formatting the recorded values
// without running the conversion again. The step, cycle and comparison tables start from the
// explain module's headers and change or cut what reads differently here; the exact values have
// headers of their own. Headers and cells are matched by position alone, so a column moved in one
// has to move in the other.
constexpr const char* kContext = "handout::tables";

// The KELVASTO_TRANSLATABLE calls below spell this context out as a literal, so a change to
// kContext has to be made there too.
Message cell(const char* source, std::vector<Message> arguments = {}) {
    return explain::translatable(kContext, source, std::move(arguments));
}

Message threshold_decimals(std::uint32_t code, const engine::ConversionTrace& trace) {
    return verbatim(forms::threshold_reading(code, trace.settings.bits, trace.input_voltage));
}

// The codes from the register after the step up to it with every open bit set.
Message remaining_codes(const engine::SarStep& step, int bits) {
    // One set bit for each bit not yet decided. At 8 bits after step 3 that is 31, so a register
    // of 160 gives 160〜191. Adding the mask equals setting those bits only while they are still
    // zero in the register. After the last step the mask is 0 and a single code is left.
    const std::uint32_t open = (std::uint32_t{1} << (bits - step.step)) - 1;
    if (open == 0) return whole(step.code_after);
    return cell(KELVASTO_TRANSLATABLE("handout::tables", "%1〜%2"),
                {whole(step.code_after), whole(step.code_after + open)});
}

}  // namespace

// Needs cycles above zero and ones not negative. For 1/160 the division is 20160 / 320 = 63, which
// the padding below makes "0063".
std::string ratio_four_decimals(long long ones, long long cycles) {
    // Half up on the exact ratio: (2 * 10^4 * ones + cycles) / (2 * cycles) whole.
    const long long scaled = (20000 * ones + cycles) / (2 * cycles);
    std::string decimals = std::to_string(scaled % 10000);
    // The remainder is below 10000 and so has at most four digits, which keeps the padding count
    // from going below zero.
    decimals.insert(0, 4 - decimals.size(), '0');
    return std::to_string(scaled / 10000) + "." + decimals;
}

// The sign is turned because the column shows the amount taken away: a stored -1 reads "1".
std::string subtracted_feedback(const engine::Cycle& cycle) { return std::to_string(-cycle.feedback); }

explain::Table reading_sar_table(const engine::ConversionTrace& trace) {
    // 解説's columns, the threshold read in decimals, the bit as the digit it is decided
    // to, and the codes still possible without their interval's exact ends: at 16 bits
    // every cell on its row across the portrait width.
    explain::Table table{explain::sar_headers(), {}};
    table.headers.back() = cell(KELVASTO_TRANSLATABLE("handout::tables", "候補コード"));
    for (int i = 0; i < static_cast<int>(trace.steps.size()); ++i) {
        const engine::SarStep& step = trace.steps[static_cast<std::size_t>(i)];
        std::vector<Message> row = explain::sar_row(trace, i);
        // These positions follow the column order of explain::sar_row: threshold in decimals,
        // decided bit and, last, the codes under the header replaced above. A change of order
        // there would overwrite the wrong cells.
        row[3] = threshold_decimals(step.trial_code, trace);
        row[6] = verbatim(std::string(1, engine::bit_digit(step.kept)));
        row[7] = remaining_codes(step, trace.settings.bits);
        table.rows.push_back(std::move(row));
    }
    return table;
}

explain::Table reading_delta_sigma_table(const engine::ConversionTrace& trace, bool with_ratio) {
    // 解説's columns up to the ones so far, and with the ratio its running average.
    explain::Table table{explain::delta_sigma_headers(), {}};
    // Must equal the number of cells pushed for each row below: six, and a seventh with the ratio.
    table.headers.resize(with_ratio ? 7 : 6);
    int ones = 0;
    for (const engine::Cycle& cycle : trace.cycles) {
        // Counted again here because each row needs the ones up to its own cycle, not the final
        // total.
        ones += cycle.bit ? 1 : 0;
        std::vector<Message> row = {whole(cycle.number),
                                    verbatim(subtracted_feedback(cycle)),
                                    verbatim(forms::reading_value(cycle.integrator_before)),
                                    verbatim(forms::reading_value(cycle.integrator_after)),
                                    verbatim(std::string(1, engine::bit_digit(cycle.bit))),
                                    whole(ones)};
        // The cycle's number serves as the count of cycles so far, so numbering has to start at 1
        // and leave no gaps. Output bits 1, 0, 1 give 2/3 in the third row, "0.6667".
        if (with_ratio) row.push_back(verbatim(ratio_four_decimals(ones, cycle.number)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

explain::Table reading_comparison_table(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    const auto cycles = static_cast<long long>(trace.cycles.size());
    std::vector<Message> headers = explain::comparison_headers();
    headers.back() = cell(KELVASTO_TRANSLATABLE("handout::tables", "入力"));
    // One row for each converter, both ending in the same input so that either estimate can be
    // read against it. The shift gives the number of codes, 65536 at 16 bits. A trace without
    // cycles shows "0.0000", as ratio_four_decimals would divide by zero.
    return {
        std::move(headers),
        {{cell(KELVASTO_TRANSLATABLE("handout::tables", "逐次比較型 (最終コード ÷ %1)"),
               {whole(1LL << bits)}),
          explain::code_over_full_scale(trace.final_code, bits), threshold_decimals(trace.final_code, trace),
          verbatim(forms::reading_value(trace.input_voltage))},
         {cell(KELVASTO_TRANSLATABLE("handout::tables", "ΔΣ型 (1 の数 ÷ サイクル数)")),
          explain::ratio(trace.ones, cycles),
          verbatim(cycles > 0 ? ratio_four_decimals(trace.ones, cycles) : std::string("0.0000")),
          verbatim(forms::reading_value(trace.input_voltage))}}};
}

// One value to a row rather than a column for each kind: two rows for the input, then one for each
// step and one for each cycle, so 16 steps and 160 cycles make 178 rows.
explain::Table exact_values_table(const engine::ConversionTrace& trace) {
    explain::Table table{{cell(KELVASTO_TRANSLATABLE("handout::tables", "値")),
                          cell(KELVASTO_TRANSLATABLE("handout::tables", "単精度の正確な値"))},
                         {}};
    table.rows.push_back({cell(KELVASTO_TRANSLATABLE("handout::tables", "入力")),
                          explain::exact_number(explain::exact_decimal(trace.input_voltage))});
    table.rows.push_back({cell(KELVASTO_TRANSLATABLE("handout::tables", "入力のビット列")),
                          verbatim(explain::bit_pattern(trace.input_voltage))});
    for (const engine::SarStep& step : trace.steps) {
        table.rows.push_back(
            {cell(KELVASTO_TRANSLATABLE("handout::tables", "しきい値 (ステップ %1)"), {whole(step.step)}),
             explain::exact_number(explain::exact_decimal(step.threshold))});
    }
    // Lists the integrator only as it stands after each update, as the row's label says.
    for (const engine::Cycle& cycle : trace.cycles) {
        table.rows.push_back(
            {cell(KELVASTO_TRANSLATABLE("handout::tables", "積分器の値 (サイクル %1、更新後)"),
                  {whole(cycle.number)}),
             explain::exact_number(explain::exact_decimal(cycle.integrator_after))});
    }
    return table;
}

}  // namespace handout
