// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the text front end's formats: exact decimals, CSV fields, the CSV
// and JSON records, and sweeps stepped in decimal.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/checked_output.h"
#include "cli/conversion_record.h"
#include "cli/decimal_sweep.h"
#include "engine/conversion_trace.h"
#include "forms/exact_decimal.h"
#include "forms/number_text.h"

namespace {

using RecordWriter = void (*)(cli::CheckedOutput&, std::string_view, const engine::ConversionTrace&);

// What a record writer gives for the conversion of a text, read back from a scratch file.
std::string written(RecordWriter write, const std::string& text, engine::ConverterSettings settings) {
    // The text is rounded to a single before the conversion, while the writer still gets it as
    // typed. A record can therefore hold "0.3" beside errors measured from
    // 0.300000011920928955078125.
    const engine::ConversionTrace trace =
        engine::trace_conversion(forms::text_to_single(text).value, settings);
    std::FILE* file = std::tmpfile();
    if (file == nullptr) throw std::runtime_error("no scratch file");
    {
        // The writer works on the descriptor, past the FILE's own buffer, and its scope ends
        // before the bytes are read back.
        cli::CheckedOutput out(fileno(file));
        write(out, text, trace);
    }
    // The stream and its descriptor share one file offset, so without the rewind reading would
    // start where the writer stopped.
    std::rewind(file);
    std::string bytes;
    // c is an int so that EOF stays distinct from the byte 0xFF.
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    // Closing a tmpfile also deletes it.
    std::fclose(file);
    return bytes;
}

// Cuts at the separator with getline and knows nothing of CSV quotes, so it suits only rows whose
// fields need none. An empty part between two separators is kept, but a trailing separator adds no
// part: "a,,b" gives three parts, "a," gives one, and an empty text gives none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// The expected decimals are those of the nearest single, not of the literal. For 0.3f the
// significand 0x99999a, which is 10066330, times 2^-25 gives 0.300000011920928955078125. 16777217
// is 2^24 + 1, halfway between two singles, and rounds to the even one, 16777216. Negative zero
// keeps its sign in the text.
TEST(ExactDecimal, WritesEveryDigitOfTheSingleValue) {
    const struct {
        float value;
        const char* decimal;
        const char* hex;
    } cases[] = {
        {0.3f, "0.300000011920928955078125", "0x3e99999a"},
        {0.1f, "0.100000001490116119384765625", "0x3dcccccd"},
        {-0.25f, "-0.25", "0xbe800000"},
        {1.0f, "1", "0x3f800000"},
        {0.0f, "0", "0x00000000"},
        {-0.0f, "-0", "0x80000000"},
        {16777217.0f, "16777216", "0x4b800000"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440", "0x7f7fffff"},
        // 2^-149, the smallest subnormal: 105 significant digits after 44 zeros.
        {std::numeric_limits<float>::denorm_min(),
         "0."
         "000000000000000000000000000000000000000000001401298464324817070923729583289916131280261941876515771"
         "75"
         "706828388979108268586060148663818836212158203125",
         "0x00000001"},
        {std::numeric_limits<float>::infinity(), "inf", "0x7f800000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::ExactDecimal(c.value).view(), c.decimal) << c.hex;
        // The bits tell the two zeros apart, 0x00000000 and 0x80000000, though as floats they
        // compare equal.
        EXPECT_EQ(forms::single_bits_hex(c.value), c.hex) << c.decimal;
    }
}

TEST(ExactDecimal, ReadsBackAsTheSameValueForEveryExponent) {
    // One value per binary exponent, with a full significand.
    for (int exponent = -149; exponent <= 104; ++exponent) {
        // 0xffffff is 24 one bits, as many as a single's significand holds, so neither the cast
        // nor the scaling rounds. The first value lies just below 2^-125, in the lowest normal
        // binade; the last, at exponent 104, is the largest finite single.
        const float value = std::ldexp(static_cast<float>(0xffffff), exponent);
        if (!std::isfinite(value)) break;
        const std::string text = forms::ExactDecimal(value).text();
        // The text is read as a double and compared with the widened single. A shortened decimal
        // that merely rounds back to the same single, such as 0.3 for 0.3f, would fail here.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), static_cast<double>(value)) << text;
        // A whole number may rightly end in 0, as the largest single does, so trailing zeros are
        // wrong only after a decimal point.
        if (text.find('.') != std::string::npos) {
            EXPECT_NE(text.back(), '0') << text;
        }
    }
}

// A comma, a double quote, a line feed or a carriage return calls for quotes, and a quote inside
// is doubled. Blanks and tabs at the ends stay as they are without quotes, and an empty text stays
// an empty field rather than a pair of quotes.
TEST(CsvField, QuotesOnlyWhatNeedsIt) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"0.3", "0.3"},
        {" 0.3\t", " 0.3\t"},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::csv_field(c.text), c.field) << c.text;
}

// The JSON line holds the CSV row's fourteen fields under the header's names, the
// numbers written alike: each JSON line is compared whole with the one the CSV row
// spells. Five bits and 17 cycles, so that a field taken from the other setting
// shows.
TEST(ConversionRecord, CsvAndJsonHoldTheSameFourteenFields) {
    const engine::ConverterSettings settings{5, 17};
    const std::vector<std::string> keys = split(std::string(cli::csv_header()), ',');
    // An ASSERT, because kinds below is matched to the columns by position and has exactly
    // fourteen entries.
    ASSERT_EQ(keys.size(), 14u);
    enum Kind { text, number, codes };
    // How JSON spells each CSV column: text goes in quotes, number is copied bare, and codes is a
    // blank-separated list that becomes an array of quoted strings.
    const Kind kinds[] = {text,   text, text,   number, codes,  text,   number,
                          number, text, number, number, number, number, number};
    // The estimates stand in the order estimate, error, estimate, error, the first pair from the 5
    // bits and the second from the 17 cycles. For 0.3 the first is 9/32 = 0.28125, since 0.3 times
    // 32 is 9.6 and is cut to 9, and the second is 7/17. An error is the estimate minus the
    // rounded input. At 1 the first stops at 31/32, while the second reaches 17/17.
    const struct {
        const char* input;
        // The four estimates and errors as both formats write them.
        std::vector<std::string> estimates;
    } cases[] = {
        {"0", {"0", "0", "0.058823529411764705", "0.058823529411764705"}},
        {"-0", {"0", "0", "0.058823529411764705", "0.058823529411764705"}},
        {"1e-45", {"0", "-1.401298464324817e-45", "0.058823529411764705", "0.058823529411764705"}},
        {"1", {"0.96875", "-0.03125", "1", "0"}},
        {"-0.25", {"0", "0.25", "0", "0.25"}},
        {"0.3", {"0.28125", "-0.018750011920928955", "0.4117647058823529", "0.11176469396142397"}},
        {"3.4028235e38", {"0.96875", "-3.4028234663852886e+38", "1", "-3.4028234663852886e+38"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string row = written(cli::write_csv_row, c.input, settings);
        // The newline is checked before it is cut off; left in place it would become part of the
        // last field.
        ASSERT_EQ(row.back(), '\n');
        const std::vector<std::string> fields = split(row.substr(0, row.size() - 1), ',');
        // Stops the test here if the count is off, since the checks below index the fields by
        // column.
        ASSERT_EQ(fields.size(), keys.size()) << row;
        EXPECT_EQ(fields[0], c.input);
        EXPECT_EQ(fields[3], "5");
        EXPECT_EQ(fields[7], "17");
        // The estimates are the last four columns, 10 to 13.
        EXPECT_EQ(std::vector<std::string>(fields.begin() + 10, fields.end()), c.estimates);

        std::string json = "{";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // A comma goes before each key but the first.
            json += (i > 0 ? ",\"" : "\"") + keys[i] + "\":";
            if (kinds[i] == number) {
                json += fields[i];
            } else if (kinds[i] == text) {
                json += '"' + fields[i] + '"';
            } else {
                const std::vector<std::string> trials = split(fields[i], ' ');
                // One trial for each of the five bits.
                EXPECT_EQ(trials.size(), 5u);
                json += '[';
                for (std::size_t t = 0; t < trials.size(); ++t)
                    json += (t > 0 ? ",\"" : "\"") + trials[t] + '"';
                json += ']';
            }
        }
        // Comparing the whole line also catches an extra key, a different order of keys or a
        // missing newline.
        EXPECT_EQ(written(cli::write_json_line, c.input, settings), json + "}\n");
    }
}

// TO is a bound, not a promised row: 0 to 0.1 by 0.02 lands on it and gives six rows, while 0.1 to
// 0.35 by 0.1 stops at 0.3. A negative STEP counts down. FROM equal to TO gives one row whatever
// the size of STEP.
TEST(DecimalSweep, StepsInDecimalWithoutDrift) {
    const struct {
        const char* from;
        const char* to;
        const char* step;
        std::vector<std::string> rows;
    } cases[] = {
        {"0", "0.1", "0.02", {"0", "0.02", "0.04", "0.06", "0.08", "0.1"}},
        {"-1", "1", ".5", {"-1", "-0.5", "0", "0.5", "1"}},
        {"1", "0.5", "-0.25", {"1", "0.75", "0.5"}},
        {"0.1", "0.35", "0.1", {"0.1", "0.2", "0.3"}},
        {"+2", "2", "7", {"+2"}},
        {"-0.000", "0.0001", "0.00005", {"-0.000", "0.00005", "0.0001"}},
        {"00.30", "0.3", "1", {"00.30"}},
        // The first row is FROM as given, the others plain decimals.
        {"1e-3", "3e-3", "1e-3", {"1e-3", "0.002", "0.003"}},
        {"-0", "-0", "1", {"-0"}},
        {"2.5E1", "30", "25e-1", {"2.5E1", "27.5", "30"}},
        {"1e3", "3e3", "1e+3", {"1e3", "2000", "3000"}},
        {"\xef\xbc\x90",
         "\xef\xbc\x90\xef\xbc\x8e\xef\xbc\x92",
         "\xef\xbc\x91\xef\xbd\x85\xe2\x88\x92\xef\xbc\x91",
         {"\xef\xbc\x90", "0.1", "0.2"}},
    };
    for (const auto& c : cases) {
        const cli::DecimalSweep sweep(c.from, c.to, c.step);
        std::vector<std::string> rows;
        for (std::uint64_t row = 0; row < sweep.rows(); ++row) rows.push_back(sweep.row_text(row));
        EXPECT_EQ(rows, c.rows) << c.from << ' ' << c.to << ' ' << c.step;
    }
    // Far from the start, where an accumulated float would have drifted.
    const cli::DecimalSweep fine("0", "0.9999999", "0.0000001");
    // From 0 to 0.9999999 in steps of 10^-7 makes 9,999,999 steps and so ten million rows, the
    // most a sweep may have.
    EXPECT_EQ(fine.rows(), 10'000'000u);
    // Row 3,000,000 is 3,000,000 times 10^-7; the zeros after the 3 are dropped.
    EXPECT_EQ(fine.row_text(3'000'000), "0.3");
    EXPECT_EQ(fine.row_text(9'999'999), "0.9999999");
    // The widest row is not FROM as typed, which has five characters: one step on, -12.25 has six.
    EXPECT_EQ(cli::DecimalSweep("-12.5", "3", "0.25").widest_text(), std::string("-12.50").size());
    // Full-width FROM "０．００１" takes two columns a character.
    EXPECT_EQ(cli::DecimalSweep("\xef\xbc\x90\xef\xbc\x8e\xef\xbc\x90\xef\xbc\x90\xef\xbc\x91", "1", "1")
                  .widest_text(),
              10u);
}

// The 36 digits run from the highest non-zero digit of FROM, TO and STEP to the
// lowest digit of the finest: leading zeros do not count, trailing zeros and
// exponents do. Inside them every row is exact, at both extremes.
TEST(DecimalSweep, HoldsThirtySixDigitsExactly) {
    // 36 nines is the largest whole number the digit limit admits; point_nines is the same digits
    // with 35 of them after the point.
    const std::string nines(36, '9');
    const std::string point_nines = "9." + std::string(35, '9');
    // The first two sweeps cross from one extreme to the other in two steps, so the middle row
    // must come out as exactly 0. With e-114 the last of the 35 decimals falls on 10^-149, the
    // lowest place a sweep may use. 1e35 by 1 spans the places 35 down to 0, which is 36 digits,
    // whereas 1e38 by 1e38 spans a single one.
    const struct {
        std::string from, to, step;
        std::vector<std::string> rows;
    } cases[] = {
        {"-" + nines, nines, nines, {"-" + nines, "0", nines}},
        {"-" + point_nines, point_nines, point_nines, {"-" + point_nines, "0", point_nines}},
        {nines + "e2", nines + "e2", "1e2", {nines + "e2"}},
        {"-" + point_nines + "e-114", "0", point_nines + "e-114", {"-" + point_nines + "e-114", "0"}},
        {"1e35", "1e35", "1", {"1e35"}},
        {"0", std::string(47, '0') + "1", "1", {"0", "1"}},
        {"1." + std::string(35, '0'), "2", "1", {"1." + std::string(35, '0'), "2"}},
        {"1e-149",
         "3e-149",
         "1e-149",
         {"1e-149", "0." + std::string(148, '0') + "2", "0." + std::string(148, '0') + "3"}},
        {"1e38", "3e38", "1e38", {"1e38", "2" + std::string(38, '0'), "3" + std::string(38, '0')}},
        {"0e999999999", "0", "1", {"0e999999999"}},
    };
    for (const auto& c : cases) {
        const cli::DecimalSweep sweep(c.from, c.to, c.step);
        std::vector<std::string> rows;
        for (std::uint64_t row = 0; row < sweep.rows(); ++row) rows.push_back(sweep.row_text(row));
        EXPECT_EQ(rows, c.rows) << c.from << ' ' << c.to << ' ' << c.step;
    }
}

// The constructor does the refusing, so no sweep object exists for these arguments. The messages
// are compared whole, and they show which reason wins when several could apply: a zero STEP is
// named as such even with an exponent of -999999999.
TEST(DecimalSweep, RefusesWhatCannotBeStepped) {
    const std::string nines(36, '9');
    const std::string digits_rule =
        "--sweep: more than 36 digits from the highest non-zero digit of FROM, TO and STEP to the lowest of "
        "the "
        "finest";
    const std::string places_rule = "--sweep: FROM, TO and STEP hold a digit above 10^38 or below 10^-149";
    // The row limit is passed by one: 0 to 10000000 by 1 would give 10,000,001 rows. Digits are
    // counted across all three numbers: 1 with a STEP of 1e-36 spans the places 0 down to -36,
    // which is 37, and "0.0" with 1e35 spans 35 down to -1, also 37.
    const struct {
        std::string from, to, step, message;
    } cases[] = {
        {"0", "1", "0", "--sweep: STEP must not be 0"},
        {"0", "1", "-0.00", "--sweep: STEP must not be 0"},
        {"0", "1", "0e-999999999", "--sweep: STEP must not be 0"},
        {"0", "1", "-0.1", "--sweep: STEP -0.1 leads away from 1"},
        {"1", "0", "0.1", "--sweep: STEP 0.1 leads away from 0"},
        {"1", "0", "1\t", "--sweep: STEP 1\\t leads away from 0"},
        {"0", "10000000", "1", "--sweep: more than 10000000 rows from 0 to 10000000 by 1"},
        {"abc", "1", "0.1", "--sweep: FROM \"abc\": not a number"},
        {"0", "1e3x", "1", "--sweep: TO \"1e3x\": not a number"},
        {"0", "1", "", "--sweep: STEP \"\": no input voltage was entered"},
        {"0", "1", ".", "--sweep: STEP \".\": not a number"},
        {"0", "1", "1.2.3", "--sweep: STEP \"1.2.3\": not a number"},
        {"0", "1", "1e", "--sweep: STEP \"1e\": not a number"},
        // 37 digits, however they are written.
        {"0", "1234567890123456789012345678901234567", "1", digits_rule},
        {"0", "1", "1e-36", digits_rule},
        {"1e36", "1e36", "1", digits_rule},
        {"1." + std::string(36, '0'), "2", "1", digits_rule},
        {"0.0", "0", "1e35", digits_rule},
        {"1e2", "1e2", "1e-34", digits_rule},
        // In units of the finest digit these overflow 128 bits: 1e38 in thousandths
        // would wrap to a wrong negative row.
        {"0.000", "1e38", "1e38", digits_rule},
        {"-" + nines, nines, nines + "e-3", digits_rule},
        {"-" + nines, nines, "0.001", digits_rule},
        // A digit beyond the places of single precision, however far.
        {"1e39", "1e39", "1e39", places_rule},
        {"1e-150", "1e-150", "1e-150", places_rule},
        {"1e999999999", "1e999999999", "1e999999999", places_rule},
        {"1e-99999999999999999999999", "0", "1e-99999999999999999999999", places_rule},
        {"1e99999999999999999999999", "1e99999999999999999999999", "1e99999999999999999999999", places_rule},
        // Rows read as typed: the largest in magnitude are the first and the last.
        {"3.5e38", "3.5e38", "1e38",
         "--sweep: FROM \"3.5e38\": the number is too large for single precision"},
        {"-1e38", "-4e38", "-1e38",
         "--sweep: the last row \"-4" + std::string(38, '0') +
             "\": the number is too large for single precision"},
    };
    for (const auto& c : cases) {
        try {
            const cli::DecimalSweep sweep(c.from, c.to, c.step);
            // Reached only when the constructor accepted the arguments; the first and last rows
            // show what it made of them.
            ADD_FAILURE() << c.from << ' ' << c.to << ' ' << c.step << " gave " << sweep.rows()
                          << " rows from " << sweep.row_text(0) << " to " << sweep.row_text(sweep.rows() - 1);
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.message) << c.from << ' ' << c.to << ' ' << c.step;
        }
    }
    // The other side of the row limit: 0 to 9999999 by 1 gives exactly the largest count and is
    // accepted.
    EXPECT_EQ(cli::DecimalSweep("0", "9999999", "1").rows(), cli::DecimalSweep::kMaxRows);
}

}  // namespace
