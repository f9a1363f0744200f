// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_content.h"

#include <cmath>

#include "engine/binary_code.h"
#include "explain/decimal_text.h"
#include "forms/exact_decimal.h"

namespace handout {

using explain::code_digits;
using explain::comparison_table;
using explain::exact_decimal;
using explain::Message;
using explain::subtracted_feedback;
using explain::Table;
using explain::translatable;
using explain::verbatim;
using explain::whole;

namespace {

constexpr const char* kContext = "explanation::worksheet";
constexpr std::size_t kDecimals = 4;

Message text(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kContext, source, std::move(arguments));
}

// The digit string one unit of its last place larger: "0999" gives "1000".
void add_one_in_last_place(std::string& digits) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
        digits.insert(0, 1, '1');
    } else {
        ++digits[i - 1];
    }
}

}  // namespace

std::string signed_four_decimals(float value) {
    if (std::isnan(value)) return "nan";
    const std::string sign = value >= 0 ? "+" : "-";  // -0 >= 0: the modulator outputs 1 for it
    if (std::isinf(value)) return sign + "inf";
    const std::string exact(forms::ExactDecimal(std::fabs(value)).view());
    const std::size_t point = exact.find('.');
    std::string whole_digits = exact.substr(0, point);
    std::string decimals = point == std::string::npos ? std::string() : exact.substr(point + 1);
    decimals.resize(std::max(decimals.size(), kDecimals + 1), '0');
    const bool up = decimals[kDecimals] >= '5';
    std::string digits = whole_digits + decimals.substr(0, kDecimals);
    if (up) add_one_in_last_place(digits);
    const std::size_t whole_count = digits.size() - kDecimals;
    return sign + digits.substr(0, whole_count) + "." + digits.substr(whole_count);
}

std::vector<Message> worksheet_rules() {
    return {
        text(KELVASTO_TRANSLATABLE("explanation::worksheet",
                                   "しきい値 = 試行コード ÷ 2 の N 乗 (N はビット数)")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet",
                                   "入力 ≥ しきい値 なら試行ビットは 1 に確定、そうでなければ 0 に確定")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet",
                                   "積分器の値 (更新後) = 積分器の値 (更新前) + 入力 − 帰還")),
        text(
            KELVASTO_TRANSLATABLE("explanation::worksheet",
                                  "帰還は前のサイクルの出力ビットが 1 なら 1、0 なら 0。サイクル 1 の帰還は、"
                                  "逐次比較のコードの最下位ビットが 1 なら −1 (引くと 1 を足す)、0 なら 0")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet",
                                   "積分器の値 (更新後) ≥ 0 なら出力ビットは 1、そうでなければ 0")),
        text(KELVASTO_TRANSLATABLE(
            "explanation::worksheet",
            "積分器は小数第 4 位まで書く (第 5 位以下を四捨五入)。0 に丸まっても符号は残す。"
            "+0.0000 なら出力ビットは 1、-0.0000 なら 0")),
    };
}

std::vector<Message> worksheet_delta_sigma_headers(bool with_exact_values) {
    std::vector<Message> headers = {
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "サイクル")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "帰還")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "積分器の値 (更新前) 小数 4 桁")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "積分器の値 (更新後) 小数 4 桁")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "出力ビット")),
        text(KELVASTO_TRANSLATABLE("explanation::worksheet", "1 の数")),
    };
    if (with_exact_values)
        headers.push_back(
            text(KELVASTO_TRANSLATABLE("explanation::worksheet", "積分器の値 (更新後) の単精度の正確な値")));
    return headers;
}

Table worksheet_delta_sigma_table(const engine::ConversionTrace& trace, bool with_exact_values) {
    Table table{worksheet_delta_sigma_headers(with_exact_values), {}};
    table.rows.reserve(trace.cycles.size());
    int ones = 0;
    for (const engine::Cycle& cycle : trace.cycles) {
        ones += cycle.bit ? 1 : 0;
        std::vector<Message> row = {whole(cycle.number),
                                    subtracted_feedback(cycle.feedback),
                                    verbatim(signed_four_decimals(cycle.integrator_before)),
                                    verbatim(signed_four_decimals(cycle.integrator_after)),
                                    verbatim(std::string(1, engine::bit_digit(cycle.bit))),
                                    whole(ones)};
        if (with_exact_values) row.push_back(verbatim(exact_decimal(cycle.integrator_after)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::vector<Message> worksheet_fields() {
    return {text(KELVASTO_TRANSLATABLE("explanation::worksheet", "学籍番号")),
            text(KELVASTO_TRANSLATABLE("explanation::worksheet", "氏名"))};
}

std::vector<Message> worksheet_answers() {
    return {text(KELVASTO_TRANSLATABLE("explanation::worksheet", "逐次比較の最終コード (2進)")),
            text(KELVASTO_TRANSLATABLE("explanation::worksheet", "ΔΣ型のビットストリーム")),
            text(KELVASTO_TRANSLATABLE("explanation::worksheet", "逐次比較型の推定 (コード ÷ 2 の N 乗)")),
            text(KELVASTO_TRANSLATABLE("explanation::worksheet", "ΔΣ型の推定 (1 の数/サイクル)"))};
}

std::vector<Message> worksheet_answer_values(const engine::ConversionTrace& trace) {
    const Table comparison = comparison_table(trace);
    std::string stream;
    for (const engine::Cycle& cycle : trace.cycles) stream += engine::bit_digit(cycle.bit);
    // The estimates as 比較 writes them: the ratio, then its value.
    auto estimate = [&](std::size_t row) {
        return text(KELVASTO_TRANSLATABLE("explanation::worksheet", "%1 = %2"),
                    {comparison.rows[row][1], comparison.rows[row][2]});
    };
    return {code_digits(trace.final_code, trace.settings.bits), verbatim(stream), estimate(0), estimate(1)};
}

namespace {

constexpr const char* kPagesContext = "handout::worksheet";

Message page_text(const char* source, std::vector<Message> arguments = {}) {
    return translatable(kPagesContext, source, std::move(arguments));
}

// Every column but the first, the step or cycle number: each of the others either
// is an answer or follows from one.
std::vector<int> answer_columns(const Table& table) {
    std::vector<int> columns;
    for (int c = 1; c < static_cast<int>(table.headers.size()); ++c) columns.push_back(c);
    return columns;
}

TableSection to_fill_in(Message caption, Table table) {
    std::vector<int> blank = answer_columns(table);
    return {std::move(caption), std::move(table), std::move(blank), true};
}

std::vector<Part> student_parts(const ConvertedInput& input) {
    std::vector<Message> rules;
    for (Message& rule : worksheet_rules())
        rules.push_back(page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "・%1"), {std::move(rule)}));
    const engine::ConversionTrace& trace = input.trace;
    return {input_heading(page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "ワークシート")), input),
            Fields{worksheet_fields()},
            Rules{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "計算のきまり")), std::move(rules)},
            Paragraph{page_text(KELVASTO_TRANSLATABLE(
                "handout::worksheet",
                "空欄に、各ステップの試行コードと判定、各サイクルの積分器の値と出力ビットなどを"
                "書き入れ、最後に答えの欄を埋めましょう。"))},
            to_fill_in(page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "逐次比較型")),
                       explain::sar_table(trace)),
            to_fill_in(page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "ΔΣ型")),
                       worksheet_delta_sigma_table(trace, false)),
            Answers{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "答え")), worksheet_answers(), {}}};
}

std::vector<Part> key_parts(const ConvertedInput& input) {
    const engine::ConversionTrace& trace = input.trace;
    return {input_heading(page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "解答")), input),
            TableSection{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "逐次比較型")),
                         explain::sar_table(trace),
                         {},
                         false},
            TableSection{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "ΔΣ型")),
                         worksheet_delta_sigma_table(trace, true),
                         {},
                         false},
            TableSection{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "比較")),
                         comparison_table(trace),
                         {},
                         false},
            Answers{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "答え")), worksheet_answers(),
                    worksheet_answer_values(trace)}};
}

}  // namespace

Document worksheet_content(const std::vector<ConvertedInput>& inputs) {
    Document document{page_text(KELVASTO_TRANSLATABLE("handout::worksheet", "Kelvasto ワークシート")), {}};
    for (std::size_t i = 0; i < inputs.size(); ++i) document.pages.push_back({i, student_parts(inputs[i])});
    for (std::size_t i = 0; i < inputs.size(); ++i) document.pages.push_back({i, key_parts(inputs[i])});
    return document;
}

}  // namespace handout
