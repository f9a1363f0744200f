/*
 * Turns a conversion trace into tables of display strings, and writes such tables out as
 * tab-separated or comma-separated text. The row functions format one step or cycle each, and the
 * table functions call them in trace order under the matching headers. Delta-sigma rows also need
 * the running averages, which must be computed first over the whole stream. No result is kept
 * between calls: each comes from the trace or table passed in.
 */
#include "explanation_tables.h"

#include <cmath>

#include "exact_decimal.h"

namespace explain {

namespace {

QString whole(long long number) { return QString::number(number); }

// A multiple of 2^-N for N up to 16 is exactly a single-precision value.
QString exact_fraction(std::uint32_t code, int bits) {
    // Scaling by a power of two does not round: code 77 at 8 bits gives 0.30078125. A code of
    // 2^bits, which remaining_codes can pass for the upper end, gives exactly 1.
    return exact_decimal(static_cast<float>(std::ldexp(static_cast<double>(code), -bits)));
}

QString average_text(double average) { return QString::number(average, 'f', 6); }
QString error_text(double error) { return QString::number(error, 'g', 6); }
// Six significant digits with the zeros kept, so that an estimate and its error,
// written side by side, carry the same number of digits whatever their sizes.
QString six_digits(double value) { return QString::asprintf("%#.6g", value); }

// After a step, the bits below it are still open: every code from code_after up to
// code_after with all of them set is still possible.
QString remaining_codes(const engine::SarStep& step, int bits) {
    // At 8 bits, step 3 leaves 5 bits open, so open is 31; with code_after 64 the codes are 64 to
    // 95 and the interval runs from 0.25 to 0.375. At the last step open is 0 and a single code
    // remains.
    const std::uint32_t open = (std::uint32_t{1} << (bits - step.step)) - 1;
    const std::uint32_t lowest = step.code_after;
    const std::uint32_t highest = step.code_after + open;
    const QString codes = open == 0 ? whole(lowest) : whole(lowest) + QStringLiteral("〜") + whole(highest);
    // The upper end is the fraction of the code after highest, which the half-open interval leaves
    // out.
    return QStringLiteral("%1 [%2, %3)")
        .arg(codes, exact_fraction(lowest, bits), exact_fraction(highest + 1, bits));
}

QString feedback_text(const engine::ConversionTrace& trace, const engine::Cycle& cycle) {
    // QString::number writes no plus sign, so it is added by hand.
    QString value = cycle.feedback > 0 ? QStringLiteral("+1") : whole(cycle.feedback);
    if (cycle.number != 1) return value;
    return QStringLiteral("%1 (逐次比較のコード %2 の最下位ビット %3 が残ったもの)")
        .arg(value, code_text(trace.final_code, trace.settings.bits), whole(trace.first_feedback));
}

// Cells are not quoted in this format, so a tab or line break left in would shift the columns or
// split the row. A "\r\n" becomes two spaces.
QString escaped_tsv_cell(QString cell) {
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

QString escaped_csv_cell(QString cell) {
    static const QString kNeedsQuotes = QStringLiteral(",\"\r\n");
    bool quoted = false;
    for (const QChar c : cell) quoted = quoted || kNeedsQuotes.contains(c);
    if (!quoted) return cell;
    // Inner quotes are doubled before the outer pair goes on, as the other order would double the
    // outer ones too: a"b becomes "a""b".
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

// Each cell is escaped before the separators go in, so escaping cannot touch them. The last line
// ends in line_end too, and a table without rows gives the header line alone.
template <typename Escape>
QString joined_text(const Table& table, QChar separator, const QString& line_end, Escape escape) {
    QString text;
    auto append_line = [&](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += escape(cells[i]);
        }
        text += line_end;
    };
    append_line(table.headers);
    for (const QStringList& row : table.rows) append_line(row);
    return text;
}

}  // namespace

std::vector<RunningAverage> running_averages(const engine::ConversionTrace& trace) {
    std::vector<RunningAverage> averages;
    averages.reserve(trace.cycles.size());
    int ones = 0;
    for (const engine::Cycle& cycle : trace.cycles) {
        if (cycle.bit) ++ones;
        // The cycle numbers must count from 1 without gaps for this to be the share of ones so
        // far. Bits 1, 0, 1 against an input of 0.5 give averages 1, 0.5 and about 0.667, with
        // errors 0.5, 0 and about 0.167.
        const double average = static_cast<double>(ones) / cycle.number;
        averages.push_back({ones, average, average - static_cast<double>(trace.input_voltage)});
    }
    return averages;
}

QString code_text(std::uint32_t code, int bits) {
    // 77 is 1001101 in binary, and 8 bits pad it to 01001101; a code longer than bits is not cut.
    return QString::number(code, 2).rightJustified(bits, QLatin1Char('0'));
}

QString code_fraction_text(std::uint32_t code, int bits) {
    return QStringLiteral("%1/%2").arg(whole(code), whole(1LL << bits));
}

QStringList sar_headers() {
    return {QStringLiteral("ステップ"),
            QStringLiteral("試行コード (2進)"),
            QStringLiteral("試行コード (10進)"),
            QStringLiteral("しきい値 (単精度の正確な値)"),
            QStringLiteral("しきい値 (コード/2^N)"),
            QStringLiteral("入力 ≥ しきい値?"),
            QStringLiteral("ビット"),
            QStringLiteral("残るコード [区間)")};
}

// Cells pair with sar_headers by position only, so a column added or moved here must change there
// too. at() throws on an index outside the steps.
QStringList sar_row(const engine::ConversionTrace& trace, int index) {
    const engine::SarStep& step = trace.steps.at(static_cast<std::size_t>(index));
    const int bits = trace.settings.bits;
    return {whole(step.step),
            code_text(step.trial_code, bits),
            whole(step.trial_code),
            exact_decimal(step.threshold),
            code_fraction_text(step.trial_code, bits),
            step.kept ? QStringLiteral("はい") : QStringLiteral("いいえ"),
            step.kept ? QStringLiteral("1 を残す") : QStringLiteral("0 に戻す"),
            remaining_codes(step, bits)};
}

Table sar_table(const engine::ConversionTrace& trace) {
    Table table{sar_headers(), {}};
    table.rows.reserve(static_cast<qsizetype>(trace.steps.size()));
    for (int i = 0; i < static_cast<int>(trace.steps.size()); ++i) table.rows.push_back(sar_row(trace, i));
    return table;
}

QStringList delta_sigma_headers() {
    return {QStringLiteral("サイクル"),
            QStringLiteral("帰還"),
            QStringLiteral("積分器 (前)"),
            QStringLiteral("積分器 (後)"),
            QStringLiteral("出力ビット"),
            QStringLiteral("1 の数"),
            QStringLiteral("平均 (1 の数/サイクル)"),
            QStringLiteral("誤差 (平均 − 入力)")};
}

// The average is passed in because it cannot be told from one cycle alone. It must be the
// running_averages entry of the same index, which is not checked here.
QStringList delta_sigma_row(const engine::ConversionTrace& trace, const RunningAverage& average, int index) {
    const engine::Cycle& cycle = trace.cycles.at(static_cast<std::size_t>(index));
    return {whole(cycle.number),
            feedback_text(trace, cycle),
            exact_decimal(cycle.integrator_before),
            exact_decimal(cycle.integrator_after),
            cycle.bit ? QStringLiteral("1") : QStringLiteral("0"),
            whole(average.ones),
            average_text(average.average),
            error_text(average.error)};
}

Table delta_sigma_table(const engine::ConversionTrace& trace) {
    Table table{delta_sigma_headers(), {}};
    const std::vector<RunningAverage> averages = running_averages(trace);
    table.rows.reserve(static_cast<qsizetype>(averages.size()));
    for (int i = 0; i < static_cast<int>(averages.size()); ++i) {
        table.rows.push_back(delta_sigma_row(trace, averages[static_cast<std::size_t>(i)], i));
    }
    return table;
}

Table comparison_table(const engine::ConversionTrace& trace) {
    const int bits = trace.settings.bits;
    const auto input = static_cast<double>(trace.input_voltage);
    const double sar_estimate = std::ldexp(static_cast<double>(trace.final_code), -bits);
    const int cycles = static_cast<int>(trace.cycles.size());
    // Without cycles the estimate is 0, which avoids dividing by zero. 30 ones in 100 cycles give
    // 0.300000, and an input of 0.25 then leaves an error of 0.0500000.
    const double stream_estimate = cycles > 0 ? static_cast<double>(trace.ones) / cycles : 0.0;
    return {{QStringLiteral("方式"), QStringLiteral("推定"), QStringLiteral("値"),
             QStringLiteral("誤差 (推定 − 入力)")},
            {{QStringLiteral("逐次比較型 (コード/2^N)"), code_fraction_text(trace.final_code, bits),
              exact_fraction(trace.final_code, bits), six_digits(sar_estimate - input)},
             {QStringLiteral("ΔΣ型 (1 の数/サイクル)"),
              QStringLiteral("%1/%2").arg(whole(trace.ones), whole(cycles)), six_digits(stream_estimate),
              six_digits(stream_estimate - input)}}};
}

QString tsv_text(const Table& table) {
    return joined_text(table, QLatin1Char('\t'), QStringLiteral("\n"), escaped_tsv_cell);
}

// A quoted cell keeps its line breaks, so one row may span several lines of the text.
QString csv_text(const Table& table) {
    return joined_text(table, QLatin1Char(','), QStringLiteral("\r\n"), escaped_csv_cell);
}

}  // namespace explain
