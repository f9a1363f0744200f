// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_content.h"

#include "engine/binary_code.h"
#include "explain/explanation_tables.h"
#include "forms/reading_number.h"
#include "handout_content.h"
#include "reading_tables.h"

namespace handout {

using explain::Message;
using explain::translatable;
using explain::verbatim;
using explain::whole;

namespace {

// Every KELVASTO_TRANSLATABLE below spells this same context out as a literal, so a change here
// has to be made in each of them too.
constexpr const char* kContext = "handout::worksheet";

Message text(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

// Two to the power of the bit count: 8 bits give 256, the number of codes and one more than the
// largest code, 255. The rules and the answer labels both print it as the divisor. The shift is
// done in long long, so bits must lie between 0 and 62.
Message full_scale(const engine::ConversionTrace& trace) { return whole(1LL << trace.settings.bits); }

// Picks the rule for cycle 1, which has no earlier output bit to feed back; any start other than
// reset gets the second text. By that text, a leftover lowest bit of 1 and an input of 0.3 give 0
// + 0.3 - (-1) = 1.3 in cycle 1, where a reset start gives 0.3.
Message first_feedback_rule(StreamStart start) {
    return start == StreamStart::reset
               ? text(KELVASTO_TRANSLATABLE("handout::worksheet",
                                            "リセットから始めるので、サイクル 1 の帰還は 0、積分器の値 "
                                            "(更新前) は 0"))
               : text(KELVASTO_TRANSLATABLE(
                     "handout::worksheet",
                     "メインウィンドウと同じく、サイクル 1 "
                     "の帰還は逐次比較のコードの最下位ビットが残ったもの。"
                     "最下位ビットが 1 なら -1 (入力に 1 を足す)、0 なら 0。積分器の値 (更新前) は 0"));
}

// Every column but the first, the step or cycle number: each of the others either
// is an answer or follows from one.
std::vector<int> answer_columns(const explain::Table& table) {
    std::vector<int> columns;
    // Four headers give 1, 2, 3; a table with one header or none gives an empty list.
    for (int c = 1; c < static_cast<int>(table.headers.size()); ++c) columns.push_back(c);
    return columns;
}

// A table with rows to write in: blank on the student's page, filled in the key, the
// same height either way so that the key lies on the sheet line for line.
TableSection to_fill_in(Message caption, explain::Table table, bool key) {
    // The columns are read from the table before the next line moves it away, so these two
    // statements cannot be merged or swapped freely. Sheet and key differ in this list alone.
    std::vector<int> blank = key ? std::vector<int>{} : answer_columns(table);
    return {std::move(caption), std::move(table), std::move(blank), true};
}

// Builds the parts of one input for both the sheet and the key, so that their order cannot drift
// apart. The key flag changes the heading's name, the blanked columns and the answer values, and
// adds the exact values at the end, where they shift nothing that the two have in common.
std::vector<Part> worksheet_parts(const ConvertedInput& input, bool key) {
    std::vector<Message> rules;
    // The loop variable is a non-const reference into the returned vector, which lets each rule be
    // moved into its bullet line instead of copied.
    for (Message& rule : worksheet_rules(input))
        rules.push_back(text(KELVASTO_TRANSLATABLE("handout::worksheet", "・%1"), {std::move(rule)}));
    const engine::ConversionTrace& trace = input.trace;
    const Message name = key ? text(KELVASTO_TRANSLATABLE("handout::worksheet", "解答"))
                             : text(KELVASTO_TRANSLATABLE("handout::worksheet", "ワークシート"));
    std::vector<Part> parts{
        input_heading(name, input),
        Rules{text(KELVASTO_TRANSLATABLE("handout::worksheet", "計算のきまり")), std::move(rules)},
        Paragraph{text(KELVASTO_TRANSLATABLE(
            "handout::worksheet",
            "空欄に、各ステップの試行コードと判定、各サイクルの積分器の値と出力ビットなどを"
            "書き入れ、最後に答えの欄を埋めましょう。"))},
        to_fill_in(text(KELVASTO_TRANSLATABLE("handout::worksheet", "逐次比較型")), reading_sar_table(trace),
                   key),
        to_fill_in(text(KELVASTO_TRANSLATABLE("handout::worksheet", "ΔΣ型")),
                   reading_delta_sigma_table(trace, false), key),
        Answers{text(KELVASTO_TRANSLATABLE("handout::worksheet", "答え")), worksheet_answers(trace),
                key ? worksheet_answer_values(trace) : std::vector<Message>{}}};
    if (key) parts.emplace_back(exact_values_section(trace));
    return parts;
}

}  // namespace

std::vector<Message> worksheet_rules(const ConvertedInput& input) {
    const engine::ConversionTrace& trace = input.trace;
    // With 3 bits and input 0.6, trial code 4 has the threshold 4 ÷ 8 = 0.5 and its bit stays 1;
    // codes 6 (0.75) and 5 (0.625) lie above the input, so the final code is 4. From reset the
    // integrator runs 0.6, 0.2, -0.2, 0.4, which gives the bits 1, 1, 0, 1.
    return {
        text(KELVASTO_TRANSLATABLE("handout::worksheet", "しきい値 = 試行コード ÷ %1 (%2 ビット)"),
             {full_scale(trace), whole(trace.settings.bits)}),
        text(KELVASTO_TRANSLATABLE("handout::worksheet",
                                   "入力 ≥ しきい値 なら試行ビットは 1 に確定、そうでなければ 0 に確定")),
        text(KELVASTO_TRANSLATABLE("handout::worksheet",
                                   "積分器の値 (更新後) = 積分器の値 (更新前) + 入力 − 帰還")),
        text(KELVASTO_TRANSLATABLE("handout::worksheet",
                                   "帰還は前のサイクルの出力ビットが 1 なら 1、0 なら 0")),
        first_feedback_rule(input.start),
        text(KELVASTO_TRANSLATABLE("handout::worksheet",
                                   "積分器の値 (更新後) ≥ 0 なら出力ビットは 1、そうでなければ 0")),
        text(KELVASTO_TRANSLATABLE(
            "handout::worksheet",
            "積分器の値は小数第 5 位を四捨五入して第 4 位まで書く。0 に丸まっても符号は残す (-0.0000 "
            "なら出力ビットは 0、0.0000 なら 1)")),
    };
}

// The key's pages get these boxes as well as the students' pages.
std::vector<Message> worksheet_fields() {
    return {text(KELVASTO_TRANSLATABLE("handout::worksheet", "学年")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "組")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "番号")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "氏名")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "日付"))};
}

// Labels are matched with worksheet_answer_values by position alone, so adding or moving one means
// doing the same there.
std::vector<Message> worksheet_answers(const engine::ConversionTrace& trace) {
    return {text(KELVASTO_TRANSLATABLE("handout::worksheet", "逐次比較の最終コード (2進)")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "ΔΣ型のビットストリーム")),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "逐次比較型の推定 (最終コード ÷ %1)"),
                 {full_scale(trace)}),
            text(KELVASTO_TRANSLATABLE("handout::worksheet", "ΔΣ型の推定 (1 の数 ÷ サイクル数)"))};
}

// Takes both estimates from the comparison table instead of working them out again. Row 0 has to
// be the successive approximation and row 1 the ΔΣ converter, each with at least three cells, or
// the values land beside the wrong labels.
std::vector<Message> worksheet_answer_values(const engine::ConversionTrace& trace) {
    const explain::Table comparison = reading_comparison_table(trace);
    std::string stream;
    // Digits are appended in cycle order; a trace without cycles leaves the string empty.
    for (const engine::Cycle& cycle : trace.cycles) stream += engine::bit_digit(cycle.bit);
    // The estimates as the comparison writes them: the ratio, then its value.
    auto estimate = [&](std::size_t row) {
        return text(KELVASTO_TRANSLATABLE("handout::worksheet", "%1 = %2"),
                    {comparison.rows[row][1], comparison.rows[row][2]});
    };
    return {explain::code_digits(trace.final_code, trace.settings.bits), verbatim(stream), estimate(0),
            estimate(1)};
}

// Inputs A and B give the pages sheet A, sheet B, key A, key B. Each page carries the index of its
// input, so a sheet and its key share the same number. No inputs give a titled document without
// pages.
Document worksheet_content(const std::vector<ConvertedInput>& inputs) {
    Document document{text(KELVASTO_TRANSLATABLE("handout::worksheet", "Kelvasto ワークシート")), {}};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        document.pages.push_back(
            {i, input_footer(inputs[i]), worksheet_fields(), worksheet_parts(inputs[i], false)});
    // A second pass, not one loop with the first, keeps the key together behind the last sheet so
    // it can be held back when the sheets are handed out.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        document.pages.push_back(
            {i, input_footer(text(KELVASTO_TRANSLATABLE("handout::worksheet", "解答")), inputs[i]),
             worksheet_fields(), worksheet_parts(inputs[i], true)});
    }
    return document;
}

}  // namespace handout
