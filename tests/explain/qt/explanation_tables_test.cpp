// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/qt/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/conversion_report.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"
#include "explain/qt/cell_text.h"
#include "explain/qt/exact_decimal.h"
#include "forms/number_text.h"
#include "forms/text_surface.h"
#include "support/exact.h"
#include "support/report_lines.h"

namespace {

using kelvasto_test::report_lines;

// The inputs that catch a converter out: the 0.4 rounding trap, a threshold and
// its two neighbours, both ends of full scale, a negative value, a value above
// full scale and the smallest subnormal.
const float kInputs[] = {0.4f,
                         77.0f / 256.0f,
                         std::nextafter(77.0f / 256.0f, 0.0f),
                         std::nextafter(77.0f / 256.0f, 1.0f),
                         0.0f,
                         1.0f,
                         -0.25f,
                         1.5f,
                         1e-45f};

// The largest code c of N bits with c / 2^N <= input, worked out in double.
std::uint32_t ideal_code(float input, int bits) {
    // The negated comparison also catches NaN, which fails every ordered comparison. Without this
    // line a negative input would reach the cast below as a negative double, and that conversion
    // to unsigned is undefined.
    if (!(input >= 0.0f)) return 0;
    // Scaling by a power of two only moves the exponent, so nothing is rounded before the floor:
    // 0.3f at 8 bits gives 76.8 and then 76.
    const double scaled = std::floor(std::ldexp(static_cast<double>(input), bits));
    // The top code is 2^N - 1, so 1.5f at 8 bits scales to 384 and is held at 255. The cap also
    // keeps a huge input inside the range of the cast.
    const double highest = std::ldexp(1.0, bits) - 1.0;
    return static_cast<std::uint32_t>(std::min(scaled, highest));
}

// Parses the cell back to a single, so a test can compare values and not spellings. strtof stops
// at the first character that cannot belong to a number, and the temporary byte array lives until
// the full expression ends, so the pointer stays valid during the call.
float read_float(const QString& text) { return std::strtof(text.toUtf8().constData(), nullptr); }

// Compares strings, because 0 and -0 are equal as floats and differ only in their text. The cases
// also cover the largest finite single, written out to all 39 digits, and an infinity, which has
// no digits at all.
TEST(ExactDecimal, WritesEveryDigitOfTheSingleValue) {
    // The smallest subnormal is 2^-149, which has exactly 149 decimals: 44 zeros and then the 105
    // digits below.
    const QString subnormal = QStringLiteral("0.") + QString(44, QLatin1Char('0')) +
                              QStringLiteral(
                                  "1401298464324817070923729583289916131280261941876515771757068283889791"
                                  "08268586060148663818836212158203125");
    const struct {
        float value;
        QString text;
    } cases[] = {
        {0.3f, QStringLiteral("0.300000011920928955078125")},
        {0.4f, QStringLiteral("0.4000000059604644775390625")},
        {0.1f, QStringLiteral("0.100000001490116119384765625")},
        {-0.25f, QStringLiteral("-0.25")},
        {1.0f, QStringLiteral("1")},
        {0.0f, QStringLiteral("0")},
        {-0.0f, QStringLiteral("-0")},
        {1e-45f, subnormal},
        {3.40282347e38f, QStringLiteral("340282346638528859811704183484516925440")},
        {-INFINITY, QStringLiteral("-inf")},
    };
    for (const auto& c : cases) EXPECT_EQ(explain::qt::exact_decimal(c.value), c.text) << c.value;
}

// The groups are 1, 8 and 23 bits wide. 0.3f has exponent field 01111101 = 125, so its scale is
// 2^(125 - 127) = 1/4 and its fraction stands for about 1.2. The subnormal has an exponent field
// of zeros and just the lowest fraction bit set.
TEST(ExactDecimal, BitPatternGroupsSignExponentAndFraction) {
    EXPECT_EQ(explain::qt::bit_pattern(0.3f), QStringLiteral("0 01111101 00110011001100110011010"));
    EXPECT_EQ(explain::qt::bit_pattern(0.4f), QStringLiteral("0 01111101 10011001100110011001101"));
    EXPECT_EQ(explain::qt::bit_pattern(-1.0f), QStringLiteral("1 01111111 00000000000000000000000"));
    EXPECT_EQ(explain::qt::bit_pattern(1e-45f), QStringLiteral("0 00000000 00000000000000000000001"));
}

// Runs the successive approximation again in double beside the table and compares row by row, so a
// wrong decision shows at the step where it happens and not merely in the final code.
TEST(SarTable, EveryRowAgreesWithTheExactModel) {
    for (const int bits : {8, 3, 16}) {
        for (const float input : kInputs) {
            // The second setting is the number of cycles. Four are enough, since the rows checked
            // here come from the bit steps.
            const engine::ConversionTrace trace = engine::trace_conversion(input, {bits, 4});
            const explain::qt::Table table = explain::qt::sar_table(trace);
            SCOPED_TRACE(testing::Message() << "input " << input << ", " << bits << " bits");
            ASSERT_EQ(table.rows.size(), bits);
            const std::uint32_t full_scale = 1U << bits;
            std::uint32_t code = 0;
            for (int i = 0; i < bits; ++i) {
                const QStringList& row = table.rows[i];
                ASSERT_EQ(row.size(), table.headers.size());
                // Keeps the bits decided so far and sets the next one, highest first. For 0.3f at
                // 8 bits the trials run 128, 64, 96, 80, 72, 76, 78, 77.
                const std::uint32_t trial = code | (1U << (bits - 1 - i));
                // The trial has at most 16 bits and the divisor is a power of two, so the quotient
                // is exact in double and in single. That is why the threshold cells can be
                // compared for equality without a tolerance.
                const double threshold = static_cast<double>(trial) / full_scale;
                // Equality keeps the bit. 77/256 itself therefore reaches code 77 at 8 bits, while
                // its neighbour just below stops at 76.
                const bool kept = static_cast<double>(input) >= threshold;
                if (kept) code = trial;
                EXPECT_EQ(row[0], QString::number(i + 1));
                EXPECT_EQ(row[1], QString::number(trial, 2).rightJustified(bits, QLatin1Char('0')));
                EXPECT_EQ(row[2], QString::number(trial));
                EXPECT_EQ(static_cast<double>(read_float(row[3])), threshold) << row[3].toStdString();
                EXPECT_EQ(row[3], explain::qt::exact_decimal(static_cast<float>(threshold)));
                EXPECT_EQ(row[4], QStringLiteral("%1/%2").arg(trial).arg(full_scale));
                EXPECT_EQ(row[5], kept ? QStringLiteral("はい") : QStringLiteral("いいえ"));
                EXPECT_EQ(row[6], kept ? QStringLiteral("1 に確定") : QStringLiteral("0 に確定"));
                // The bits still undecided can add at most 2^(bits - 1 - i) - 1. After step 2 of
                // 0.3f at 8 bits the code is 64 and the range is 64 to 64 + 64 - 1 = 127. After
                // the last step nothing can be added, and the cell holds a single code with no
                // range sign.
                const std::uint32_t highest = code + (1U << (bits - 1 - i)) - 1;
                const QString codes =
                    highest == code ? QString::number(code) : QStringLiteral("%1〜%2").arg(code).arg(highest);
                // Looks at the codes alone; the wording of the interval in the brackets has its
                // own test below.
                EXPECT_TRUE(row[7].startsWith(codes + QStringLiteral(" ("))) << row[7].toStdString();
            }
            // The bit-by-bit search and the direct floor are two separate derivations, so their
            // agreement also checks this test's own model, including inputs outside full scale.
            EXPECT_EQ(code, ideal_code(input, bits));
            EXPECT_EQ(trace.final_code, code);
        }
    }
}

TEST(SarTable, IntervalIsWrittenInExactFractionsOfFullScale) {
    const explain::qt::Table table = explain::qt::sar_table(engine::trace_conversion(0.3f));
    EXPECT_EQ(table.rows[0][7], QStringLiteral("0〜127 (0 以上 0.5 未満)"));
    EXPECT_EQ(table.rows[1][7], QStringLiteral("64〜127 (0.25 以上 0.5 未満)"));
    EXPECT_EQ(table.rows[7][7], QStringLiteral("76 (0.296875 以上 0.30078125 未満)"));
    // An input above full scale keeps both bits and ends at code 3 of 4. The cell gives that
    // code's own interval, 0.75 to 1, although 1.5 lies outside it.
    const explain::qt::Table top = explain::qt::sar_table(engine::trace_conversion(1.5f, {2, 1}));
    EXPECT_EQ(top.rows[1][7], QStringLiteral("3 (0.75 以上 1 未満)"));
}

// Follows the modulator's state from row to row: the integrator a cycle ends with must be the one
// the next row starts from, and its bit must be the next row's feedback.
TEST(DeltaSigmaTable, EveryRowAgreesWithTheExactModel) {
    for (const float input : kInputs) {
        const engine::ConversionTrace trace = engine::trace_conversion(input);
        const explain::qt::Table table = explain::qt::delta_sigma_table(trace);
        SCOPED_TRACE(testing::Message() << "input " << input);
        const std::vector<kelvasto_test::ExactCycle> stream = kelvasto_test::exact_cycles(input);
        ASSERT_EQ(table.rows.size(), 30);
        float integrator = 0;
        // The feedback as the sum subtracts it: cycle 1's leftover last bit is added, so -1.
        int feedback = -static_cast<int>(kelvasto_test::exact_code(input) & 1);
        int ones = 0;
        for (int i = 0; i < 30; ++i) {
            const QStringList& row = table.rows[i];
            ASSERT_EQ(row.size(), table.headers.size());
            const bool bit = stream[static_cast<std::size_t>(i)].bit;
            ones += bit ? 1 : 0;
            const QString feedback_text = QString::number(feedback);
            EXPECT_EQ(row[0], QString::number(i + 1));
            // Tests the start of the cell because the first row carries a note after the number.
            EXPECT_TRUE(row[1].startsWith(feedback_text)) << row[1].toStdString();
            // At this point the variable still holds the value left by the cycle before, or 0 in
            // the first row. It must be compared before the assignment below moves it on to this
            // cycle's result.
            EXPECT_EQ(read_float(row[2]), integrator);
            integrator = stream[static_cast<std::size_t>(i)].integrator;
            EXPECT_EQ(read_float(row[3]), integrator);
            EXPECT_EQ(row[4], bit ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(row[5], QString::number(ones));
            // The average covers the cycles up to and including this one, so the first row divides
            // by 1 and the last by 30.
            const double average = static_cast<double>(ones) / (i + 1);
            EXPECT_EQ(row[6], QString::number(average, 'f', 6));
            // The tolerance is relative to the difference itself, so a small error is held to as
            // many digits as a large one. Where the average equals the input it shrinks to zero
            // and the cell must read as zero.
            EXPECT_NEAR(row[7].toDouble(), average - static_cast<double>(input),
                        1e-5 * std::fabs(average - input));
            // From the second cycle on the feedback is the previous bit, 0 or 1; the value -1 can
            // occur in the first row alone.
            feedback = bit ? 1 : 0;
        }
    }
}

// The code of 0.7f is 179, which is odd, so cycle 1 adds the leftover bit: 0 + 0.699999988... + 1,
// rounded to single, is 1.7000000476837158203125. The code of 0.3f is 76, which is even, and
// leaves 0. Row 2 then feeds back the bit of cycle 1 with no note after it.
TEST(DeltaSigmaTable, FirstCycleSaysItsFeedbackIsTheCodesLeftoverBit) {
    const explain::qt::Table odd = explain::qt::delta_sigma_table(engine::trace_conversion(0.7f));
    EXPECT_EQ(odd.rows[0][1], QStringLiteral("-1 (逐次比較のコード 10110011 の最下位ビット 1 が残ったもの)"));
    EXPECT_EQ(odd.rows[0][3], QStringLiteral("1.7000000476837158203125"));
    const explain::qt::Table even = explain::qt::delta_sigma_table(engine::trace_conversion(0.3f));
    EXPECT_EQ(even.rows[0][1], QStringLiteral("0 (逐次比較のコード 01001100 の最下位ビット 0 が残ったもの)"));
    EXPECT_EQ(even.rows[1][1], QStringLiteral("1"));
    EXPECT_EQ(even.rows[1][2], QStringLiteral("0.300000011920928955078125"));
}

// The main window's seven lines, written from the two tables alone.
std::vector<std::string> lines_from_tables(const explain::qt::Table& sar,
                                           const explain::qt::Table& delta_sigma) {
    // Column 4 holds one bit per cycle, so joining the rows in order gives back the whole stream.
    std::string stream;
    for (const QStringList& row : delta_sigma.rows) stream += row[4].toStdString();
    std::vector<std::string> lines{" A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ", stream + "........"};
    // Two steps share a line, which makes four lines from eight rows. The fixed indices need a
    // table made with the default 8 bits.
    for (int i = 0; i < 8; i += 2) {
        lines.push_back(" Step" + std::to_string(i + 1) + " = " + sar.rows[i][1].toStdString() + "   Step" +
                        std::to_string(i + 2) + " = " + sar.rows[i + 1][1].toStdString());
    }
    // The last row shows the trial code, whose lowest bit is 1 because it was being tried. The
    // final code takes the decision in its place: for 0.3 the trial 01001101 is refused, and the
    // line ends in 01001100.
    const QString& last = sar.rows[7][1];
    const bool last_kept = sar.rows[7][5] == QStringLiteral("はい");
    lines.push_back(" A-D変換値 = " +
                    (last.chopped(1) + (last_kept ? QLatin1Char('1') : QLatin1Char('0'))).toStdString());
    return lines;
}

// Ties the tables to the main window's report for the same text. The inputs include both sides of
// full scale, a full-width digit, a subnormal and 0.30078125, which is exactly the threshold
// 77/256.
TEST(ExplanationTables, DefaultSettingsGiveTheMainWindowsReport) {
    for (const std::string text : {"0.3", "0.4", "0.7", "-1", "1e-45", "２", "0.30078125"}) {
        const forms::SingleFromText input = forms::text_to_single(text);
        ASSERT_TRUE(input.ok);
        const engine::ConversionTrace trace = engine::trace_conversion(input.value);
        EXPECT_EQ(lines_from_tables(explain::qt::sar_table(trace), explain::qt::delta_sigma_table(trace)),
                  report_lines(text))
            << text;
    }
}

// The significant digits of a number as written: those from the first one that is
// not zero, trailing zeros after the point counted; all of them for a zero.
int significant_digits(const QString& text) {
    // A number too large for a decimal after its point is written out to it: the
    // zeros after its leading digits only fill places.
    const bool whole = !text.contains(QLatin1Char('.')) || text.endsWith(QLatin1Char('.'));
    QString written = text;
    if (whole) {
        // With the point gone, zeros at the end are place holders: "1200." becomes "12" and counts
        // two digits. One character is kept, so that a plain zero does not become empty.
        written.remove(QLatin1Char('.'));
        while (written.endsWith(QLatin1Char('0')) && written.size() > 1) written.chop(1);
    }
    // Two counts run together because a text of zeros has no significant digit to start from:
    // "0.0333333" gives 6 of its 8 digits, while "0.00000" falls back to all 6.
    int digits = 0, significant = 0;
    for (const QChar c : written) {
        if (!c.isDigit()) continue;
        ++digits;
        if (significant > 0 || c != QLatin1Char('0')) ++significant;
    }
    return significant > 0 ? significant : digits;
}

// Reads in long double so that the parsing adds no more error than the reference values worked out
// below in the same type.
long double read_long(const QString& text) { return std::strtold(text.toUtf8().constData(), nullptr); }

// Both rows of 比較 against estimates and errors worked out here in long double
// from an ideal code and the stream's own count, for inputs and settings where the
// errors have either sign and very different sizes.
TEST(ExplanationTables, ComparisonErrorsAreEachEstimateMinusTheInput) {
    const float inputs[] = {0.3f, 0.7f, 0.4f, -0.25f, 1.5f, 1e-45f, 0.99999994f, 3.40282347e38f};
    // Each pair is bits and cycles, from the smallest converter to 16 bits with 4096 cycles.
    const engine::ConverterSettings settings[] = {{8, 30}, {1, 1}, {5, 7}, {16, 4096}};
    for (const engine::ConverterSettings setting : settings) {
        for (const float input : inputs) {
            SCOPED_TRACE(testing::Message() << "input " << input << ", " << setting.bits << " bits, "
                                            << setting.cycles << " cycles");
            const engine::ConversionTrace trace = engine::trace_conversion(input, setting);
            const explain::qt::Table table = explain::qt::comparison_table(trace);
            ASSERT_EQ(table.rows.size(), 2);
            const long double exact_input = input;

            const std::uint32_t code = ideal_code(input, setting.bits);
            // Division by a power of two is exact here, which allows the equality below; the
            // stream's average generally is not and needs a tolerance.
            const long double sar = std::ldexp(static_cast<long double>(code), -setting.bits);
            const QStringList& sar_row = table.rows[0];
            EXPECT_EQ(sar_row[1], QStringLiteral("%1/%2").arg(code).arg(1U << setting.bits));
            EXPECT_EQ(read_long(sar_row[2]), sar) << sar_row[2].toStdString();

            int ones = 0;
            // Counted from the cycles' bits and not taken from the trace's own total, so the cell
            // is checked against the stream itself.
            for (const engine::Cycle& cycle : trace.cycles) ones += cycle.bit ? 1 : 0;
            const long double stream = static_cast<long double>(ones) / setting.cycles;
            const QStringList& stream_row = table.rows[1];
            EXPECT_EQ(stream_row[1], QStringLiteral("%1/%2").arg(ones).arg(setting.cycles));
            EXPECT_NEAR(read_long(stream_row[2]), stream, 5e-6L * stream) << stream_row[2].toStdString();

            // Six significant digits leave an error of at most half a unit in the sixth.
            for (const auto& [cell, error] :
                 {std::pair{sar_row[3], sar - exact_input}, std::pair{stream_row[3], stream - exact_input}}) {
                EXPECT_NEAR(read_long(cell), error, 5e-6L * std::fabs(error)) << cell.toStdString();
                EXPECT_EQ(std::signbit(read_long(cell)), std::signbit(error)) << cell.toStdString();
            }
            // The stream's estimate is no exact value: it carries as many digits as its error.
            EXPECT_EQ(significant_digits(stream_row[2]), 6) << stream_row[2].toStdString();
            EXPECT_EQ(significant_digits(stream_row[3]), 6) << stream_row[3].toStdString();
        }
    }
}

// The errors are taken from the single's exact value: 0.296875 - 0.3000000119... =
// -0.0031250119..., which six digits write as -0.00312501, and 10/30 - 0.3000000119... gives
// 0.0333333.
TEST(ExplanationTables, ComparisonOfTheDefaultInput) {
    const explain::qt::Table table = explain::qt::comparison_table(engine::trace_conversion(0.3f));
    EXPECT_EQ(table.rows[0], (QStringList{QStringLiteral("逐次比較型 (コード/256)"), QStringLiteral("76/256"),
                                          QStringLiteral("0.296875"), QStringLiteral("-0.00312501")}));
    EXPECT_EQ(table.rows[1], (QStringList{QStringLiteral("ΔΣ型 (1 の数÷サイクル数)"), QStringLiteral("10/30"),
                                          QStringLiteral("0.333333"), QStringLiteral("0.0333333")}));
}

// In TSV a tab or line break inside a cell becomes a space, as it would otherwise split the cell,
// and quotes stay as they are. CSV keeps the contents: a comma, quote or line break puts the cell
// in quotes, with inner quotes doubled, and rows end in CR LF.
TEST(ExplanationTables, TsvAndCsvKeepEveryCellApart) {
    const explain::qt::Table table{{QStringLiteral("a"), QStringLiteral("b,c")},
                                   {{QStringLiteral("tab\there"), QStringLiteral("say \"1\"")},
                                    {QStringLiteral("line\nbreak"), QStringLiteral("plain")}}};
    EXPECT_EQ(explain::qt::tsv_text(table),
              QStringLiteral("a\tb,c\ntab here\tsay \"1\"\nline break\tplain\n"));
    EXPECT_EQ(explain::qt::csv_text(table),
              QStringLiteral("a,\"b,c\"\r\ntab\there,\"say \"\"1\"\"\"\r\n\"line\nbreak\",plain\r\n"));
    const explain::qt::Table sar = explain::qt::sar_table(engine::trace_conversion(0.3f));
    const QStringList lines = explain::qt::tsv_text(sar).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line and eight steps.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1].split(QLatin1Char('\t')), sar.rows[0]);
}

// 授業用表示 reads the tables' numbers as a student does: thresholds at four decimals,
// or as many as tell them from the input, integrators rounded to four with their
// sign; every copy keeps every digit.
TEST(ExplanationTables, TheClassroomDisplayReadsThresholdsAndIntegratorsAsAStudentDoes) {
    using explain::qt::cell_text;
    using explain::qt::CellDigits;
    const engine::ConversionTrace trace = engine::trace_conversion(0.3F, {16, 64});
    const explain::Table sar = explain::sar_table(trace);
    // 0.5, 0.25, 0.375, 0.3125, 0.28125, 0.296875, ... 19661/65536 = 0.30000305 beside 0.30000001.
    const std::vector<std::string> first_thresholds{"0.5000", "0.2500", "0.3750",
                                                    "0.3125", "0.2813", "0.2969"};
    for (std::size_t i = 0; i < first_thresholds.size(); ++i)
        EXPECT_EQ(cell_text(sar.rows[i][3], CellDigits::reading).toStdString(), first_thresholds[i]) << i;
    // At four and at five decimals both this threshold and the input would read 0.3000 and
    // 0.30000. The sixth decimal is the first to part them, 0.300003 against 0.300000.
    EXPECT_EQ(cell_text(sar.rows[15][3], CellDigits::reading).toStdString(), "0.300003");
    EXPECT_EQ(cell_text(sar.rows[15][3], CellDigits::all).toStdString(), "0.3000030517578125");
    EXPECT_EQ(cell_text(sar.rows[0][7], CellDigits::reading).toStdString(),
              "0〜32767 (0.0000 以上 0.5000 未満)");

    const explain::Table cycles = explain::delta_sigma_table(trace);
    int negative = 0;
    for (std::size_t i = 0; i < trace.cycles.size(); ++i) {
        for (const auto& [column, value] : {std::pair{2, trace.cycles[i].integrator_before},
                                            std::pair{3, trace.cycles[i].integrator_after}}) {
            const std::string read =
                cell_text(cycles.rows[i][static_cast<std::size_t>(column)], CellDigits::reading)
                    .toStdString();
            SCOPED_TRACE(read);
            ASSERT_EQ(read.size() - read.find('.') - 1, 4U) << "four decimals";
            // Half a unit of the fourth decimal is the most that rounding can move the value.
            EXPECT_LE(std::fabs(std::strtod(read.c_str(), nullptr) - static_cast<double>(value)), 0.00005);
            EXPECT_EQ(read.front() == '-', value < 0.0F) << "the sign kept";
            negative += value < 0.0F ? 1 : 0;
        }
    }
    // Guards the sign check above, which would prove little if no integrator were negative. With
    // 0.3 the second cycle already gives about 0.3 + 0.3 - 1 = -0.4.
    EXPECT_GT(negative, 0);
    EXPECT_EQ(explain::qt::table_text(cycles).rows[1][2].toStdString(),
              explain::exact_decimal(trace.cycles[1].integrator_before))
        << "a copy keeps every digit";
}

}  // namespace
