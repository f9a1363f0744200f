// SPDX-License-Identifier: GPL-3.0-or-later
// The text modes of the executable: several texts, standard input, the CSV and
// JSON formats and the sweep, checked against the exact model.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "forms/number_text.h"
#include "support/exact.h"
#include "support/kelvasto_program.h"
#include "support/scratch.h"
#include "support/worked_reports.h"

namespace {

using kelvasto_test::line_count;
using kelvasto_test::Outcome;
using kelvasto_test::PipedProgram;
using kelvasto_test::run;
using kelvasto_test::run_shell;
using kelvasto_test::Scratch;

// These two reports are the expected output byte for byte. When both are printed, an extra newline
// between them makes the empty line.
const std::string kReport03 = kelvasto_test::report_text(kelvasto_test::kReport03Lines);
const std::string kReport07 = kelvasto_test::report_text(kelvasto_test::kReport07Lines);

// Empty lines inside the text are kept, while a newline at its end adds no empty last element. The
// newlines themselves are dropped, but a carriage return would stay.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at every comma and knows nothing of quotes, which is enough for rows whose fields hold no
// comma. An empty field at the end of a row would be lost, so the tests check the number of
// fields.
std::vector<std::string> fields_of(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// The single-precision value of a plain decimal text, read by the standard library.
float single_of(const std::string& text) {
    // from_chars ignores the locale and rounds to the nearest single. It leaves the value alone on
    // text it cannot read, so such text gives 0.
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The trial code of each step: the bits decided so far and the step's own bit.
std::vector<std::string> model_trial_codes(std::uint32_t code, int bits) {
    std::vector<std::string> trials;
    for (int step = 1; step <= bits; ++step) {
        const std::uint32_t bit = 1U << (bits - step);
        // Clears this step's bit and those below it. For code 76 (01001100) at step 3 of 8 the bit
        // is 32 and the mask clears the low six bits: 64 is left, and with the step's own bit it
        // makes 96, 01100000.
        const std::uint32_t decided = code & ~((bit << 1) - 1);
        std::string digits;
        // Runs from the highest bit down and writes all the digits, so leading zeros are kept as
        // in the printed codes.
        for (int i = bits - 1; i >= 0; --i) digits += (((decided | bit) >> i) & 1U) != 0 ? '1' : '0';
        trials.push_back(digits);
    }
    return trials;
}

TEST(TextModes, SeveralTextsPrintOneReportEachWithAnEmptyLineBetween) {
    const Outcome o = run("--report 0.3 0.7");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, kReport03 + "\n" + kReport07);

    const Outcome refused = run("--report 0.3 abc 0.7");
    EXPECT_EQ(refused.status, 2);
    // A refused text in the middle does not stop the ones after it, and it leaves no additional
    // empty line: the output is the same as without it. Only the status and standard error tell of
    // it.
    EXPECT_EQ(refused.out, kReport03 + "\n" + kReport07);
    EXPECT_EQ(refused.err, "kelvasto: \"abc\": not a number\n");
}

TEST(TextModes, ALoneDashReadsOneTextALineFromStandardInput) {
    // Four lines in one input: one ending in CR LF, an empty one, one that is no number, and a
    // last one without a newline. The first and last must give reports, the other two are refused.
    const Outcome o = run_shell("printf '0.3\\r\\n\\nabc\\n0.7' | '" KELVASTO_EXECUTABLE "' --report -");
    EXPECT_EQ(o.status, 2) << "two lines were refused";
    EXPECT_EQ(o.out, kReport03 + "\n" + kReport07);
    // The first refusal belongs to the empty line. The count is asserted so that reading the
    // second line below stays within the vector.
    ASSERT_EQ(line_count(o.err), 2) << o.err;
    EXPECT_EQ(lines_of(o.err)[1], "kelvasto: \"abc\": not a number");

    const Outcome good =
        run_shell("printf '0.3\\n0.7\\n' | '" KELVASTO_EXECUTABLE "' --report - --format csv");
    EXPECT_EQ(good.status, 0) << good.err;
    // One header for the whole input and two rows, not a header for each line read.
    EXPECT_EQ(line_count(good.out), 3) << good.out;
    EXPECT_EQ(run_shell("'" KELVASTO_EXECUTABLE "' --report -").out, "") << "empty input, no report";

    // A directory can be opened as standard input but not read, so the read itself fails. That
    // ends with status 1, where a refused text gives 2.
    const Outcome unreadable = run_shell("'" KELVASTO_EXECUTABLE "' --report - </");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err, "kelvasto: could not read the standard input: Is a directory\n");
}

// Shared by the two tests below, which reach this refusal with a line just over the limit and with
// one that goes on for 64 MiB.
const std::string kTooLongLine = "the text is longer than the input box holds (32767 characters)";

TEST(TextModes, StandardInputTakesTheLongestTextTheInputBoxHoldsAndNoLonger) {
    std::string longest;  // three bytes a character, the most a text of the box can take
    for (std::size_t i = 0; i < forms::kLongestInputText; ++i) longest += "０";
    // The message quotes only the first 40 characters. Each is three bytes in UTF-8, so the cut
    // comes after 120 bytes and does not split a character.
    const std::string refusal =
        "kelvasto: \"" + longest.substr(0, std::size_t{40} * 3) + "…\": " + kTooLongLine + "\n";
    const struct {
        std::string line;
        int status;
        std::string err;
    } cases[] = {
        {longest + "\r\n", 0, ""},
        {longest + "x\n", 2, refusal},   // one byte past the longest text
        {longest + "０\n", 2, refusal},  // three bytes past it: refused before its end is read
    };
    const std::string zero = run("--report 0").out;
    std::string both = zero;  // the longest text reads as 0, then the next line
    both += '\n';
    both += zero;
    for (const auto& c : cases) {
        PipedProgram program(kelvasto_test::kelvasto_words({"--report", "-"}));
        // The line with 0 after the tested one shows that reading resumes at the right place: what
        // is left of a refused line must be skipped up to its newline and not taken as a text of
        // its own.
        ASSERT_TRUE(program.write(c.line + "0\n"));
        const auto ending = program.finish();
        EXPECT_EQ(ending.status, c.status) << ending.err;
        // An accepted long line gives two reports, its own and that of the following 0; a refused
        // one leaves only the second.
        EXPECT_EQ(ending.out, c.status == 0 ? both : zero);
        EXPECT_EQ(ending.err, c.err);
    }
}

TEST(TextModes, AnEndlessLineOnStandardInputIsRefusedWithoutBeingHeld) {
    PipedProgram program(kelvasto_test::kelvasto_words({"--report", "-"}));
    ASSERT_TRUE(program.started());
    // One MiB without a newline; written 64 times it makes a single line of 64 MiB.
    const std::string mebibyte(1 << 20, 'x');
    for (int i = 0; i < 64; ++i) ASSERT_TRUE(program.write(mebibyte));
    // All but the pipe's few kB of the 64 MiB are read by now. The program alone takes
    // some 4 MB, 16 MB under AddressSanitizer.
    const long peak = program.peak_memory_kb();
    // Guards the next check, since a failed measurement that gave 0 would pass it.
    EXPECT_GT(peak, 0);
    // The bound lies under the 64 MiB sent, so a program that kept the whole line would go past
    // it.
    EXPECT_LT(peak, 48 * 1024) << "kB held while reading 64 MiB of one line";
    // The newline ends the refused line at last, and the 0.3 behind it must be read as a fresh
    // line.
    ASSERT_TRUE(program.write("\n0.3\n"));
    const auto ending = program.finish();
    EXPECT_EQ(ending.status, 2);
    EXPECT_EQ(ending.out, kReport03) << "the next line is read";
    EXPECT_EQ(ending.err, "kelvasto: \"" + std::string(40, 'x') + "…\": " + kTooLongLine + "\n");
}

TEST(TextModes, EachLineOfStandardInputIsAnsweredAsItComes) {
    PipedProgram program(kelvasto_test::kelvasto_words({"--report", "-"}));
    ASSERT_TRUE(program.write("0.3\n"));
    // The read comes before anything more is written or the input is closed. A program that held
    // its output back until the end of input would not have given this report yet.
    ASSERT_EQ(program.read(kReport03.size()), kReport03) << "the answer, with the input still open";
    ASSERT_TRUE(program.write("0.7\n"));
    // The empty line between reports comes with the second report, not after the first, so one
    // byte more is read here.
    EXPECT_EQ(program.read(1 + kReport07.size()), "\n" + kReport07);
    const auto ending = program.finish();
    EXPECT_EQ(ending.status, 0) << ending.err;
    // Everything was already read above, so closing the input must not bring out a trailing
    // separator.
    EXPECT_EQ(ending.out, "");
}

TEST(TextModes, AFailedStandardOutputStopsReadingAnEndlessInput) {
    // Writing to /dev/full fails for lack of space, while yes never ends its output. The program
    // can therefore stop in time only by giving up at the failed write; otherwise timeout ends it
    // with status 124.
    const Outcome o = run_shell("yes 0.3 | timeout 10 '" KELVASTO_EXECUTABLE "' --report -", ">/dev/full");
    EXPECT_EQ(o.status, 1) << "124: still reading when the timeout ended it";
    EXPECT_EQ(o.err, "kelvasto: write error on standard output: No space left on device\n");
}

// The pipeline ends with head, which takes 100 bytes and closes the pipe. The status of the
// program would be lost behind that of head, so the shell prints it to standard error, and time
// writes the seconds and the peak memory to a file of its own to keep them out of the compared
// text.
TEST(TextModes, AClosedPipeEndsAHugeSweepAtOnceWithLittleMemory) {
    const Scratch scratch;
    const std::string usage = (scratch / "usage").string();
    // SIGPIPE ignored, as some services run programs, so that the failed write is seen and named.
    const Outcome o =
        run_shell("trap '' PIPE; { { /usr/bin/time -f '%e %M' -o '" + usage +
                      "' timeout 10 '" KELVASTO_EXECUTABLE
                      "' --sweep 0 0.9999999 0.0000001 --format csv; echo \"status $?\" >&2; } | "
                      "head -c 100; }",
                  ">/dev/null");
    // The message must come from the program and be followed by its status 1; 124 would mean that
    // timeout ended it.
    EXPECT_EQ(o.err, "kelvasto: write error on standard output: Broken pipe\nstatus 1\n");
    const auto usage_lines = lines_of(kelvasto_test::slurp(usage));
    std::filesystem::remove(usage);
    ASSERT_FALSE(usage_lines.empty());
    double seconds = 0;
    long peak_kb = 0;
    // The last line is taken because GNU time writes a line about the non-zero exit status before
    // the figures.
    std::istringstream(usage_lines.back()) >> seconds >> peak_kb;
    EXPECT_LT(seconds, 2.0) << "of ten million rows, only the first are wanted";
    EXPECT_LT(peak_kb, 48 * 1024) << "kB";
}

TEST(TextModes, OddBitCountsPrintTheLastStepAlone) {
    // Steps are printed two to a line, so with 3 bits the third stands alone. The code is 010
    // because 0.3 * 8 = 2.4 is cut to 2.
    const Outcome o = run("--report 0.3 --bits 3 --cycles 5");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = \n"
              "10010........\n"
              " Step1 = 100   Step2 = 010\n"
              " Step3 = 011\n"
              " A-D変換値 = 010\n");
}

TEST(TextModes, CsvAndJsonCarryEveryValueOfTheConversion) {
    // The value is the exact decimal of the single nearest 0.3, and the errors are taken from it:
    // 76 / 256 = 0.296875 less 0.3000000119 gives -0.0031250119. The trial codes are joined by
    // spaces, so they stay within one field.
    const Outcome csv = run("--report 0.3 --format csv");
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out,
              "input,value,value_hex,bits,trial_codes,final_code_binary,final_code,cycles,bit_stream,ones,"
              "sar_estimate,sar_error,stream_estimate,stream_error\n"
              "0.3,0.300000011920928955078125,0x3e99999a,8,"
              "10000000 01000000 01100000 01010000 01001000 01001100 01001110 01001101,01001100,76,30,"
              "100100100100010010010001001001,10,0.296875,-0.003125011920928955,0.3333333333333333,"
              "0.03333332141240436\n");

    // The full-width text must come back as typed in "input" while its value is read as 0.7. The
    // -0.25 after it must be taken as a second text, not as an option.
    const Outcome json = run("--report '０．７' -0.25 --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const auto lines = lines_of(json.out);
    ASSERT_EQ(lines.size(), 2u) << json.out;
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["input"], "０．７");
    // The value is a JSON string, so a reader does not round its digits. The estimates and errors
    // below are numbers.
    EXPECT_EQ(first["value"], "0.699999988079071044921875");
    EXPECT_EQ(first["value_hex"], "0x3f333333");
    EXPECT_EQ(first["final_code"], 179);
    EXPECT_EQ(first["final_code_binary"], "10110011");
    EXPECT_EQ(first["trial_codes"], nlohmann::json(model_trial_codes(179, 8)));
    EXPECT_EQ(first["bit_stream"], "111111011101101101101110110110");
    EXPECT_EQ(first["ones"], 22);
    EXPECT_EQ(first["sar_estimate"], 179.0 / 256);
    // The error is measured from the single nearest 0.7, not from 0.7 itself, hence the widened
    // 0.7f.
    EXPECT_EQ(first["sar_error"], 179.0 / 256 - double{0.7f});
    EXPECT_EQ(first["stream_estimate"], 22.0 / 30);
    EXPECT_EQ(first["stream_error"], 22.0 / 30 - double{0.7f});
    const auto second = nlohmann::json::parse(lines[1]);
    // An input below zero is no error: its code is 0 and its stream has no ones.
    EXPECT_EQ(second["final_code"], 0);
    EXPECT_EQ(second["bit_stream"], std::string(30, '0'));
    EXPECT_EQ(second["value"], "-0.25");
}

TEST(TextModes, TwelveBitsAndAThousandCyclesMatchTheExactModel) {
    // Zero, small and large inputs, both signs, at a word length and a stream length
    // other than the defaults.
    const std::vector<std::string> inputs = {"0",      "0.3",     "0.7", "0.5",           "0.999",
                                             "1e-3",   "-0.25",   "1.5", "0.123456",      "3e-7",
                                             "0.0625", "0.99999", "2",   "0.000244140625"};
    // --report comes last because it takes all the texts that follow it.
    std::string arguments = "--bits 12 --cycles 1000 --format json --report";
    for (const auto& input : inputs) arguments += " '" + input + "'";
    const Outcome o = run(arguments);
    ASSERT_EQ(o.status, 0) << o.err;
    const auto lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto line = nlohmann::json::parse(lines[i]);
        const float value = std::strtof(inputs[i].c_str(), nullptr);
        const std::uint32_t code = kelvasto_test::exact_code(value, 12);
        const std::string stream = kelvasto_test::exact_stream(value, 12, 1000);
        EXPECT_EQ(line["final_code"], code) << inputs[i];
        EXPECT_EQ(line["trial_codes"], nlohmann::json(model_trial_codes(code, 12))) << inputs[i];
        EXPECT_EQ(line["bit_stream"], stream) << inputs[i];
        EXPECT_EQ(line["ones"], std::count(stream.begin(), stream.end(), '1')) << inputs[i];
        // The estimate is code / 4096. Scaling by a power of two is exact in a double, so equality
        // can be asked for.
        EXPECT_EQ(line["sar_estimate"], std::ldexp(static_cast<double>(code), -12)) << inputs[i];
    }
}

TEST(TextModes, SweepOfAThousandStepsMatchesTheExactModel) {
    const Outcome o = run("--sweep 0 1 0.001 --format csv");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const auto lines = lines_of(o.out);
    // The header and 1001 rows, since both ends of the sweep are included.
    ASSERT_EQ(lines.size(), 1 + 1001u);
    EXPECT_EQ(lines[0].rfind("input,value,value_hex,", 0), 0u);
    for (int row = 0; row <= 1000; ++row) {
        const auto fields = fields_of(lines[static_cast<std::size_t>(row) + 1]);
        ASSERT_EQ(fields.size(), 14u) << lines[static_cast<std::size_t>(row) + 1];
        // Each input is the exact decimal row * 0.001, written as typed.
        std::string expected = std::to_string(row / 1000) + "." + std::to_string(1000 + row % 1000).substr(1);
        // Row 7 gives "0.007" and stays; row 250 gives "0.250" and loses its zero; row 1000 gives
        // "1.000", is cut to "1." here and loses the point on the next line.
        expected.erase(expected.find_last_not_of('0') + 1);
        if (expected.back() == '.') expected.pop_back();
        EXPECT_EQ(fields[0], expected);
        const float value = single_of(expected);
        // Counted from 0 in the header of the CSV, field 6 is final_code and field 8 is
        // bit_stream.
        EXPECT_EQ(fields[6], std::to_string(kelvasto_test::exact_code(value))) << expected;
        EXPECT_EQ(fields[8], kelvasto_test::exact_stream(value)) << expected;
    }
}

TEST(TextModes, SweepTableIsAlignedForPeople) {
    // The sweep crosses zero: -0.01 gives no ones, while 0 already gives one in the first cycle.
    // With 4 bits a step of the code is 1/16, so 0.01 and 0.02 still read as 0000.
    const Outcome o = run("--sweep -0.01 0.02 0.01 --bits 4 --cycles 6");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "input  code  decimal  ones  bit stream\n"
              "-0.01  0000        0     0  000000\n"
              "0      0000        0     1  100000\n"
              "0.01   0000        0     1  100000\n"
              "0.02   0000        0     1  100000\n");
    // A full-width FROM takes two columns a character.
    EXPECT_EQ(run("--sweep ０．１ ０．３ ０．１ --bits 4 --cycles 6").out,
              "input   code  decimal  ones  bit stream\n"
              "０．１  0001        1     2  110000\n"
              "0.2     0011        3     3  110010\n"
              "0.3     0100        4     2  100100\n");
}

// Row 0 is FROM as given, so it reads as --report reads it (-0 keeps its sign);
// the later rows are plain decimals.
TEST(TextModes, SweepStartsWithFromAsGiven) {
    const std::string nines(36, '9');
    // Each case lists the text expected in the input column and the bits of the single read from
    // it. FROM equal to TO gives one row whatever the step.
    const struct {
        std::string arguments;
        std::vector<std::string> inputs;
        std::vector<std::string> hex;
    } cases[] = {
        {"-0 -0 1", {"-0"}, {"0x80000000"}},
        {"1e-3 3e-3 1e-3", {"1e-3", "0.002", "0.003"}, {"0x3a83126f", "0x3b03126f", "0x3b449ba6"}},
        {"０．１ ０．３ １ｅ－１", {"０．１", "0.2", "0.3"}, {"0x3dcccccd", "0x3e4ccccd", "0x3e99999a"}},
        // 36 digits at both extremes: -(10^36 - 1), 0, 10^36 - 1, exact.
        {"-" + nines + " " + nines + " " + nines,
         {"-" + nines, "0", nines},
         {"0xfb4097ce", "0x00000000", "0x7b4097ce"}},
    };
    for (const auto& c : cases) {
        const Outcome o = run("--sweep " + c.arguments + " --format csv");
        ASSERT_EQ(o.status, 0) << c.arguments << ": " << o.err;
        const auto lines = lines_of(o.out);
        ASSERT_EQ(lines.size(), 1 + c.inputs.size()) << c.arguments;
        for (std::size_t row = 0; row < c.inputs.size(); ++row) {
            const auto fields = fields_of(lines[row + 1]);
            ASSERT_GE(fields.size(), 3u) << lines[row + 1];
            EXPECT_EQ(fields[0], c.inputs[row]) << c.arguments;
            // The bits show what the decimal text may hide: only the sign bit 0x80000000 tells -0
            // from 0.
            EXPECT_EQ(fields[2], c.hex[row]) << c.arguments << " row " << row;
        }
    }
}

TEST(TextModes, SweepRefusalsAreOneLineWithStatusTwo) {
    // Not all of these are malformed. 0 to 100 by 0.000001 is well written but asks for
    // 100,000,001 rows, while the ten million of the sweep into the closed pipe are accepted.
    for (const char* arguments :
         {"--sweep 0 1 0", "--sweep 0 1 -0.5", "--sweep 0 100 0.000001", "--sweep 0 x 1",
          "--sweep 1e38 1e39 1e38", "--sweep 0 1234567890123456789012345678901234567 1",
          "--sweep 0.000 1e38 1e38", "--sweep 1e999999999 1e999999999 1e999999999",
          "--sweep 1e-999999999 1e-999999999 1e-999999999", "--sweep 1e38 4e38 1e38"}) {
        const Outcome o = run(arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        EXPECT_EQ(line_count(o.err), 1) << arguments << ": " << o.err;
        // Only the beginning is compared, so the reason after it may be reworded without changing
        // this test.
        EXPECT_EQ(o.err.rfind("kelvasto: --sweep: ", 0), 0u) << o.err;
    }
}

TEST(TextModes, ALongSweepShowsProgressOnlyOnATerminal) {
    // 100001 rows, enough to pass row 65536, where the progress line is looked for.
    const std::string sweep = "'" KELVASTO_EXECUTABLE "' --sweep 0 1 0.00001 --format csv";
    // script runs the command on a pseudo-terminal and, with -e, returns its status. The rows go
    // to /dev/null inside it, which leaves only standard error on the terminal.
    const Outcome terminal = run_shell("script -qec \"" + sweep + " >/dev/null\" /dev/null");
    EXPECT_EQ(terminal.status, 0) << terminal.err;
    EXPECT_NE(terminal.out.find("\rkelvasto: row 65536 of 100001"), std::string::npos) << terminal.out;
    const Outcome piped = run_shell(sweep, ">/dev/null");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    // Rows printed on the terminal itself are not broken up by progress lines.
    const Outcome rows = run_shell("script -qec \"" + sweep + "\" /dev/null");
    EXPECT_EQ(rows.status, 0);
    // A row near the end shows that the sweep ran past the point where a progress line would have
    // come, so its absence below means something.
    EXPECT_NE(rows.out.find("0.99999,"), std::string::npos);
    EXPECT_EQ(rows.out.find("kelvasto: row"), std::string::npos);
}

}  // namespace
