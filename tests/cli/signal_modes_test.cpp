// SPDX-License-Identifier: GPL-3.0-or-later
// --signal-table and --spectrum as users run them: their rows against the engine,
// the overload, the refusals, and the spectrum library loaded only for --spectrum.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/signal_trace.h"
#include "support/kelvasto_program.h"
#include "support/scratch.h"

namespace {

using kelvasto_test::line_count;
using kelvasto_test::Outcome;
using kelvasto_test::run;
using kelvasto_test::run_shell;

// Runs the kelvasto program with signal arguments and checks exit status, output and messages
// against three kinds of reference: the engine called in-process, sums worked out here, and
// literal text. Each run gives an Outcome whose status is usually asserted first, because rows of
// a failed run would mean nothing. JSON output is one object per line, which json_lines turns into
// a vector; a blank or malformed line makes the parser throw and so fails the test. CSV and text
// are compared by header, line count and last line. The last test looks at which shared libraries
// a run loads.
std::vector<nlohmann::json> json_lines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) objects.push_back(nlohmann::json::parse(line));
    return objects;
}

TEST(SignalModes, TheTableIsTheEnginesTraceInEveryFormat) {
    // Both orders are run because the columns depend on the order: integrator_2 exists only at
    // order 2.
    for (int order : {1, 2}) {
        SCOPED_TRACE("order " + std::to_string(order));
        const std::string settings =
            "--signal-table triangle --amplitude 0.35 --offset 0.45 --frequency 3/256 --cycles 256 --order " +
            std::to_string(order);
        // These fields must stay equal to the options in settings, since the trace made from them
        // is the reference for every row. The frequency 3/256 over 256 cycles is exactly three
        // periods, so the program has no cause to move it to another value.
        engine::SignalSettings signal;
        signal.shape = engine::SignalShape::triangle;
        signal.amplitude = 0.35;
        signal.offset = 0.45;
        signal.frequency = 3.0 / 256;
        signal.cycles = 256;
        signal.order = order;
        const engine::SignalTrace trace = engine::trace_signal(signal);

        const Outcome json = run(settings + " --format json");
        ASSERT_EQ(json.status, 0) << json.err;
        const std::vector<nlohmann::json> rows = json_lines(json.out);
        ASSERT_EQ(rows.size(), 256U);
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const auto& row = rows[n];
            const engine::ModulatorCycle cycle = trace.cycle(n);
            // The output counts cycles from 1 while the trace is indexed from 0, so row 0 carries
            // cycle 1.
            ASSERT_EQ(row["cycle"], n + 1);
            // Compared for equality, not nearness: the decimal text must hold enough digits to
            // give back the same float. The two filter columns below are held to the same rule as
            // doubles.
            ASSERT_EQ(row["input"].get<float>(), cycle.input) << n;
            ASSERT_EQ(row["integrator_1"].get<float>(), cycle.after[0]) << n;
            ASSERT_EQ(row.contains("integrator_2"), order == 2);
            if (order == 2) ASSERT_EQ(row["integrator_2"].get<float>(), cycle.after[1]) << n;
            ASSERT_EQ(row["bit"], cycle.bit ? 1 : 0) << n;
            ASSERT_EQ(row["moving_average"].get<double>(), trace.moving_average[n]) << n;
            ASSERT_EQ(row["sinc2"].get<double>(), trace.sinc2[n]) << n;
        }

        const Outcome csv = run(settings + " --format csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
                  order == 1 ? "cycle,input,integrator_1,bit,moving_average,sinc2"
                             : "cycle,input,integrator_1,integrator_2,bit,moving_average,sinc2");
        // One header line and 256 rows; the text form below has the same count.
        EXPECT_EQ(line_count(csv.out), 257);
        const Outcome text = run(settings);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(line_count(text.out), 257);
        EXPECT_NE(text.out.find("moving average"), std::string::npos);
    }
}

// An input that overloads is clocked and written whole; the output says so in its own
// form and err in one line, status 0. The cycles and largest integrators are the exact
// model's (tests/verify): -0.2 passes 1 at cycle 6, 1.2 at order 2 passes 32 at cycle 18.
TEST(SignalModes, AnOverloadIsClockedAndSaidInEachFormat) {
    // The first cycle is kept as text because it is matched inside the text and at the end of CSV
    // rows; only the JSON check turns it into a number. The first case fits a plain running sum:
    // -0.2 a cycle gives about -1.0 after five cycles, -1.2 after the sixth, and about -12.8 after
    // all 64.
    const struct {
        const char* input;
        const char* first_cycle;
        float largest;
        const char* err;
    } cases[] = {
        {"constant --offset -0.2 --order 1", "6", -12.7999926f,
         "kelvasto: the modulator of order 1 overloads from cycle 6 (an integrator's magnitude exceeds 1)\n"},
        {"constant --offset 1.2 --order 2", "18", 416.999817f,
         "kelvasto: the modulator of order 2 overloads from cycle 18 (an integrator's magnitude exceeds "
         "32)\n"},
    };
    for (const auto& c : cases) {
        for (const char* mode : {"--signal-table", "--spectrum"}) {
            SCOPED_TRACE(std::string(mode) + ' ' + c.input);
            const std::string settings = std::string(mode) + ' ' + c.input + " --cycles 64";
            const Outcome text = run(settings);
            ASSERT_EQ(text.status, 0) << text.err;
            EXPECT_EQ(text.err, c.err);
            // Takes the last line: the search starts at size - 2 to step over the final newline
            // and finds the one before it. Should there be none, npos + 1 wraps to 0 and the whole
            // text is taken.
            const std::string last = text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1);
            const std::string begins = std::string("overload: from cycle ") + c.first_cycle + " (";
            ASSERT_EQ(last.substr(0, begins.size()), begins) << last;
            const std::string largest = "largest integrator ";
            const std::size_t at = last.find(largest);
            ASSERT_NE(at, std::string::npos) << last;
            // stof stops at the first character that is not part of the number, so whatever
            // follows it on the line does no harm. The equality again needs a value printed with
            // enough digits for a float.
            EXPECT_EQ(std::stof(last.substr(at + largest.size())), c.largest) << last;
            // For 64 cycles the table has a header, 64 rows and the overload line, 66 in all. The
            // spectrum has 64 / 2 + 1 = 33 bins, so 35 lines.
            EXPECT_EQ(line_count(text.out), std::string(mode) == "--signal-table" ? 66 : 35);

            const Outcome csv = run(settings + " --format csv");
            ASSERT_EQ(csv.status, 0) << csv.err;
            EXPECT_EQ(csv.err, c.err);
            std::istringstream lines(csv.out);
            std::string line;
            std::getline(lines, line);
            // In CSV the overload is a last column, and the same first cycle is repeated on every
            // row, those before the overload included.
            EXPECT_TRUE(line.ends_with(",overload")) << line;
            int rows = 0;
            for (; std::getline(lines, line); ++rows)
                ASSERT_TRUE(line.ends_with(std::string(",") + c.first_cycle)) << line;
            EXPECT_EQ(rows, std::string(mode) == "--signal-table" ? 64 : 33);

            // JSON carries the overload as a number in every object. The lookup uses at(), which
            // throws on a missing key, where operator[] on a const object would be undefined.
            const Outcome json = run(settings + " --format json");
            ASSERT_EQ(json.status, 0) << json.err;
            for (const nlohmann::json& row : json_lines(json.out))
                ASSERT_EQ(row.at("overload"), std::stoi(c.first_cycle)) << row;
        }
    }
    // Followed inputs say nothing of an overload: a sine of 0.45 around 0.5 at order 2 too.
    for (const char* input : {"sine --amplitude 0.45 --order 2", "sine --amplitude 0.3 --order 1",
                              "sine --amplitude 0.3 --order 2"}) {
        // One search for the word covers all three forms: the closing line of the text, the CSV
        // column and the JSON key must all be absent, not merely empty.
        for (const char* format : {"text", "csv", "json"}) {
            const Outcome o = run(std::string("--signal-table ") + input + " --format " + format);
            ASSERT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(o.err, "") << input;
            EXPECT_EQ(o.out.find("overload"), std::string::npos) << input << ' ' << format;
        }
    }
}

TEST(SignalModes, TheSpectrumReadsTheToneAndTheInBandRatio) {
    const Outcome json = run("--spectrum sine --osr 64 --format json");
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<nlohmann::json> rows = json_lines(json.out);
    // The default 65536 cycles give bins 0 to 32768, which is 32769 objects, and --osr adds one
    // closing object with the ratio.
    ASSERT_EQ(rows.size(), 32769U + 1);
    EXPECT_EQ(rows[31]["bin"], 31);
    EXPECT_EQ(rows[31]["frequency"].get<double>(), 31.0 / 65536);
    // The level is relative to a sine of amplitude 0.5: 20 log10(0.3 / 0.5) = -4.44 dB.
    EXPECT_NEAR(rows[31]["level_dbfs"].get<double>(), -4.44, 0.1) << "a sine of 0.3";
    EXPECT_EQ(rows.back()["osr"], 64);
    // The band edge is 1 / (2 x OSR) of the clock, here 1/128. Over 65536 cycles that is bin 512,
    // the last bin named in the text line below.
    EXPECT_EQ(rows.back()["band_edge"].get<double>(), 1.0 / 128);
    const double sqnr = rows.back()["sqnr_db"].get<double>();

    const Outcome text = run("--spectrum sine --osr 64");
    ASSERT_EQ(text.status, 0) << text.err;
    char expected[128];
    // The text rounds the ratio to two decimals, so the expected line is built from the JSON value
    // and both forms are shown to report the same measurement.
    std::snprintf(expected, sizeof expected,
                  "in-band SQNR at OSR 64 (bins 1 to 512, up to 0.0078125 of the clock): %.2f dB\n", sqnr);
    EXPECT_EQ(text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1), expected);
    const Outcome csv = run("--spectrum sine --osr 64 --format csv");
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "bin,frequency,level_dbfs,sqnr_db");
    // A header and 32769 bins with no closing line, since CSV holds the ratio in a column of its
    // own.
    EXPECT_EQ(line_count(csv.out), 32770);
    EXPECT_EQ(line_count(run("--spectrum sine --cycles 64 --frequency 5/64").out), 34)
        << "a header and 33 bins";
    // The narrowest band, its edge bin 32 counted: the input's power in bins 1 to 32 against
    // that of the bits less the input, each summed straight from the table's rows, the mean
    // removed and the periodic Hann window applied.
    const Outcome table = run("--signal-table sine --format csv");
    ASSERT_EQ(table.status, 0) << table.err;
    std::vector<double> input, error;
    std::istringstream rows_in(table.out);
    std::string row;
    // Drops the header, whose names stod could not convert.
    std::getline(rows_in, row);
    while (std::getline(rows_in, row)) {
        std::istringstream fields(row);
        // The bit is the fourth field only at order 1, which this run relies on by giving no
        // --order. At order 2 the fourth field would be integrator_2, and the error would be
        // computed from the wrong column.
        std::string cycle, sample, integrator, bit;
        std::getline(fields, cycle, ',');
        std::getline(fields, sample, ',');
        std::getline(fields, integrator, ',');
        std::getline(fields, bit, ',');
        input.push_back(std::stod(sample));
        // The error is what the bit stream adds to the input, so its in-band power is the noise of
        // the ratio.
        error.push_back(std::stod(bit) - std::stod(sample));
    }
    // Takes the record by value because it is windowed in place. The returned power is not
    // normalised: both records have the same length and window, so any common scale cancels in the
    // ratio.
    const auto in_band = [](std::vector<double> record) {
        const auto length = static_cast<double>(record.size());
        double mean = 0;
        for (double v : record) mean += v / length;
        // The mean goes before the window is applied; otherwise the window would spread the
        // input's offset into bin 1, which is counted. Dividing by length, not length - 1, makes
        // the window periodic, so a tone on bin 31 reaches only bins 30 to 32, all inside the
        // band.
        for (std::size_t n = 0; n < record.size(); ++n)
            record[n] = (record[n] - mean) *
                        (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(n) / length));
        double power = 0;
        // Summed directly, without the spectrum library, so the two results are independent. Bin 0
        // is left out and bin 32 = 65536 / (2 x 1024) is included.
        for (std::size_t k = 1; k <= 32; ++k) {
            double re = 0, im = 0;
            for (std::size_t n = 0; n < record.size(); ++n) {
                // The product is reduced modulo the length to keep the angle within one turn,
                // where cos and sin lose least precision. For k = 32 and n = 65535 it is 2097120,
                // which reduces to 65504.
                const double phase =
                    2 * std::numbers::pi * static_cast<double>(k * n % record.size()) / length;
                re += record[n] * std::cos(phase);
                im += record[n] * std::sin(phase);
            }
            power += re * re + im * im;
        }
        return power;
    };
    std::snprintf(expected, sizeof expected,
                  "in-band SQNR at OSR 1024 (bins 1 to 32, up to 0.00048828125 of the clock): %.2f dB\n",
                  10.0 * std::log10(in_band(input) / in_band(error)));
    const Outcome narrowest = run("--spectrum sine --osr 1024");
    EXPECT_TRUE(narrowest.out.ends_with(expected)) << narrowest.out.substr(narrowest.out.size() - 100);
}

// A tone that never moves the input (of amplitude 0, or too small to move a sample)
// has no ratio to measure, whatever the rounding leaves in its bins: JSON writes null,
// CSV and text that there is no tone, in the run's language.
// A frequency of no whole number of periods over the cycles is taken as the nearest
// whole number, and said: 0.01 of the clock reads exactly as 655/65536 does, where the
// window's leakage used to count as noise; the default is moved without a word.
TEST(SignalModes, AFrequencyIsTakenAsAWholeNumberOfPeriodsAndSaidSo) {
    for (const char* order : {"1", "2"}) {
        SCOPED_TRACE(order);
        // Returns the ratio and the message together, so a moved frequency can be compared with
        // the one it is moved to. The status check is an EXPECT because a fatal assertion cannot
        // be used in a lambda that returns a value.
        const auto sqnr = [order](const std::string& frequency) {
            const Outcome o =
                run("--spectrum sine --osr 16 --format json --order " + std::string(order) + frequency);
            EXPECT_EQ(o.status, 0) << o.err;
            return std::pair{json_lines(o.out).back()["sqnr_db"].get<double>(), o.err};
        };
        // 0.01 x 65536 is 655.36 periods, and the nearest whole number is 655. The ratios must
        // then be exactly equal, as both runs measure the same input.
        const auto [moved, said] = sqnr(" --frequency 0.01");
        const auto [whole, quiet] = sqnr(" --frequency 655/65536");
        EXPECT_EQ(moved, whole);
        EXPECT_EQ(said,
                  "kelvasto: the frequency is taken as 655/65536, a whole number of periods over the 65536 "
                  "cycles\n");
        EXPECT_EQ(quiet, "");
    }
    // 31/65536 over 4096 cycles is 1.94 periods: two are taken, quietly.
    const Outcome moved_default = run("--signal-table sine --cycles 4096 --format csv");
    const Outcome two = run("--signal-table sine --cycles 4096 --format csv --frequency 2/4096");
    EXPECT_EQ(moved_default.err, "");
    // The whole tables are compared, so a difference in any sample, bit or filter value would
    // show.
    EXPECT_EQ(moved_default.out, two.out);
}

TEST(SignalModes, ASilentInputHasNoToneAndNoRatio) {
    // The case of 1e-9 around 0.45 has an amplitude that is not zero, but neighbouring floats
    // there lie about 3e-8 apart, so every sample rounds back to the offset.
    for (const char* input :
         {"sine --amplitude 0", "sine --amplitude 0 --offset 0.3", "triangle --amplitude 0",
          "sine --amplitude 1e-9 --offset 0.45", "step --amplitude 0"}) {
        SCOPED_TRACE(input);
        const std::string settings = std::string("--spectrum ") + input + " --osr 64";
        const Outcome json = run(settings + " --format json");
        ASSERT_EQ(json.status, 0) << json.err;
        const std::vector<nlohmann::json> rows = json_lines(json.out);
        ASSERT_EQ(rows.size(), 32769U + 1);
        // The closing object is still written with its OSR; only the ratio becomes null.
        EXPECT_TRUE(rows.back()["sqnr_db"].is_null()) << rows.back().dump();
        EXPECT_EQ(rows.back()["osr"], 64);

        const Outcome csv = run(settings + " --format csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        std::istringstream lines(csv.out);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, "bin,frequency,level_dbfs,sqnr_db");
        // Counts the rows that end in the words, so the total proves that all 32769 bins carry
        // them.
        int said = 0;
        while (std::getline(lines, line)) said += line.ends_with(",no tone") ? 1 : 0;
        EXPECT_EQ(said, 32769);

        const Outcome text = run(settings);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out.substr(text.out.rfind('\n', text.out.size() - 2) + 1),
                  "in-band SQNR at OSR 64 (bins 1 to 512, up to 0.0078125 of the clock): no tone\n");
    }
    const Outcome japanese = run("--lang ja --spectrum sine --amplitude 0 --osr 1024");
    ASSERT_EQ(japanese.status, 0) << japanese.err;
    EXPECT_TRUE(japanese.out.ends_with("of the clock): トーンなし\n"))
        << japanese.out.substr(japanese.out.size() - 90);
    // The other side of the limit: 1e-5 is hundreds of float steps near 0.5, so the samples do
    // move and a ratio must be given.
    EXPECT_EQ(run("--spectrum sine --amplitude 1e-5 --osr 64 --format json").out.find("null"),
              std::string::npos)
        << "a tone that moves the input is measured";
}

TEST(SignalModes, RefusalsAreOneLineWithTheHint) {
    // The messages are matched in full, so rewording one in the program means changing it here.
    // The --osr cases show that the lowest frequency must lie at least one bin below the band
    // edge: OSR 1024 has its edge at bin 32, so bin 32 is refused while the default bin 31 is
    // measured in an earlier test.
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--signal-table square", "--signal-table needs a SHAPE: constant, sine, triangle or step"},
        {"--signal-table sine --cycles 63", "--cycles: Value 63 not in range 64 to 65536"},
        {"--spectrum sine --cycles 65537", "--cycles: Value 65537 not in range 64 to 65536"},
        {"--report 0.3 --cycles 4097", "--cycles: Value 4097 not in range 1 to 4096"},
        {"--spectrum sine --cycles 101", "--spectrum needs an even number of cycles"},
        {"--signal-table sine --amplitude 1.5", "the amplitude must be 0 to 1"},
        {"--signal-table sine --amplitude x", "--amplitude needs a number A, not 'x'"},
        {"--signal-table sine --offset 3", "the offset must be -1 to 2"},
        {"--signal-table sine --frequency 0", "the frequency must be above 0 and at most 1/2 of the clock"},
        {"--signal-table sine --frequency 31/", "--frequency needs a fraction of the clock F, not '31/'"},
        {"--signal-table sine --order 3", "--order: 3 not in {1,2}"},
        {"--spectrum constant --osr 16", "--osr needs an input that moves: a sine, a triangle or a step"},
        {"--spectrum sine --osr 2048",
         "--osr 2048: the input's lowest frequency, at bin 31, does not lie within bins 1 to 15 of its band"},
        {"--spectrum sine --frequency 32/65536 --osr 1024",
         "--osr 1024: the input's lowest frequency, at bin 32, does not lie within bins 1 to 31 of its band"},
        {"--spectrum triangle --frequency 100/65536 --osr 512",
         "--osr 512: the input's lowest frequency, at bin 100, does not lie within bins 1 to 63 of its band"},
        {"--signal-table sine --osr 16", "--osr needs --spectrum or --signal"},
        {"--report 0.3 --order 2", "--order needs --signal-table, --spectrum, --signal or --figure signal-…"},
        {"--explain 0.3 --filter-length 8",
         "--filter-length needs --signal-table, --spectrum, --signal or --figure signal-…"},
        {"--signal-table sine --filter-length 0", "the filter length must be 1 to the number of cycles"},
        {"--spectrum sine --cycles 64 --sinc2-length 65",
         "the sinc2 length must be 1 to the number of cycles"},
        {"--signal square", "--signal needs a SHAPE: constant, sine, triangle or step"},
        {"--signal sine --format csv", "--signal excludes --format"},
        {"--signal sine --bits 17", "--bits: Value 17 not in range 1 to 16"},
        {"--signal-table sine --bits 4", "--signal-table excludes --bits"},
        {"--signal-table sine --spectrum sine", "--signal-table excludes --spectrum"},
    };
    for (const auto& c : cases) {
        // A refusal exits with 2 and leaves standard output empty, so nothing reading it takes a
        // message for data. Comparing all of err also rules out any further line.
        const Outcome o = run(c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_EQ(o.out, "") << c.arguments;
        EXPECT_EQ(o.err, "kelvasto: " + std::string(c.says) + "\nTry 'kelvasto --help'.\n") << c.arguments;
    }
}

TEST(SignalModes, OnlyTheSpectrumLoadsItsLibraryAndFftw) {
    for (const char* arguments : {"--signal-table sine --cycles 64", "--report 0.3"}) {
        // LD_DEBUG=libs makes the dynamic loader write its library searches to standard error, so
        // a library whose name is absent there was not looked for.
        const Outcome loaded = run(arguments, "LD_DEBUG=libs");
        ASSERT_EQ(loaded.status, 0) << arguments;
        EXPECT_EQ(loaded.err.find("libfftw3"), std::string::npos) << arguments;
        EXPECT_EQ(loaded.err.find("libkelvasto-spectrum"), std::string::npos) << arguments;
    }
    // The counterpart of the loop above: it shows that the loader's trace does name both libraries
    // when they are used, without which the absences would prove nothing.
    const Outcome spectrum = run("--spectrum sine --cycles 64", "LD_DEBUG=libs");
    ASSERT_EQ(spectrum.status, 0);
    EXPECT_NE(spectrum.err.find("libkelvasto-spectrum.so"), std::string::npos);
    EXPECT_NE(spectrum.err.find("libfftw3"), std::string::npos);

    // The executable alone, as if the library were not installed: the table still works.
    const kelvasto_test::Scratch scratch;
    const std::filesystem::path& folder = scratch.folder();
    std::filesystem::copy_file(KELVASTO_EXECUTABLE, folder / "kelvasto",
                               std::filesystem::copy_options::overwrite_existing);
    // The quotes keep a folder name with spaces as one word for the shell.
    const std::string alone = "'" + (folder / "kelvasto").string() + "'";
    const Outcome missing = run_shell(alone + " --spectrum sine --cycles 64");
    // Status 1 marks a run that failed, as opposed to the 2 of a refused command line, and the
    // single line means that no hint about --help follows.
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(line_count(missing.err), 1) << missing.err;
    // rfind with position 0 can match only at the start, so this tests a prefix. The rest of the
    // line is left unchecked.
    EXPECT_EQ(missing.err.rfind("kelvasto: the spectrum library could not be loaded: found neither ", 0), 0U)
        << missing.err;
    EXPECT_EQ(run_shell(alone + " --signal-table sine --cycles 64").status, 0);
}

}  // namespace
