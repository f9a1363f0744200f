// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using cli::parse_command_line;
using request::Format;
using request::Request;
using Mode = Request::Mode;
using Texts = std::vector<std::string>;

// Checks the command line's parser from outside: a test hands parse_command_line() a list of
// arguments, without the program's name, and compares the fields of the Request it returns. A
// wrong line comes back as a Request too, with the mode usage_error and the reason in error, so
// the tests look there and not for an exception. Larger sets of cases are tables run by one loop,
// whose failure messages name the row. The last test reads the help text instead and parses
// nothing.
TEST(CommandLine, ReadsEachModeAndItsTexts) {
    // Texts are expected back exactly as typed, neither trimmed nor turned into numbers: an empty
    // text, a lone dash and one starting with a control character all survive. After --report a
    // word with a single dash counts as a text, so -.25 and even -x are kept, while --bogus in the
    // table of wrong arguments is refused. The row of -h and --bogus shows that a request for help
    // wins over an unknown argument after it.
    const struct {
        Texts arguments;
        Mode mode;
        Texts texts;
        std::string file;
    } cases[] = {
        {{}, Mode::window, {}, ""},
        {{"--report", "0.3"}, Mode::report, {"0.3"}, ""},
        {{"--report", "-0.25"}, Mode::report, {"-0.25"}, ""},
        {{"--report", "0.1", "-.25", "-x", "0.2"}, Mode::report, {"0.1", "-.25", "-x", "0.2"}, ""},
        {{"--report=0.7", "0.8"}, Mode::report, {"0.7", "0.8"}, ""},
        {{"--report", ""}, Mode::report, {""}, ""},
        {{"--report", "-"}, Mode::report, {"-"}, ""},
        {{"--report", "\x1f-1"}, Mode::report, {"\x1f-1"}, ""},
        {{"--sweep", "-1", "-.5", ".1"}, Mode::sweep, {"-1", "-.5", ".1"}, ""},
        {{"--screenshot", "out.png"}, Mode::screenshot, {}, "out.png"},
        {{"--explain"}, Mode::explain, {}, ""},
        {{"--explain", "-.5"}, Mode::explain, {"-.5"}, ""},
        {{"--lesson", "0.7", "--predict"}, Mode::lesson, {"0.7"}, ""},
        {{"--handout", "h.pdf", "0.1", "-.2"}, Mode::handout, {"0.1", "-.2"}, "h.pdf"},
        // Only a known option's exact name is kept from a file's place.
        {{"--handout", "--bits.pdf", "-"}, Mode::handout, {"-"}, "--bits.pdf"},
        {{"--screenshot", "-h.png"}, Mode::screenshot, {}, "-h.png"},
        {{"--worksheet", "w.pdf"}, Mode::worksheet, {}, "w.pdf"},
        {{"--help"}, Mode::help, {}, ""},
        {{"-h", "--bogus"}, Mode::help, {}, ""},
        {{"--version"}, Mode::version, {}, ""},
    };
    for (const auto& c : cases) {
        const Request line = parse_command_line(c.arguments);
        // The parser's error joins the message because a row refused by mistake shows up here as
        // usage_error, and the error then says why.
        EXPECT_EQ(line.mode, c.mode) << testing::PrintToString(c.arguments) << line.error;
        EXPECT_EQ(line.texts, c.texts) << testing::PrintToString(c.arguments);
        // Compared for every row, so a mode that takes no file must leave the field empty.
        EXPECT_EQ(line.file, c.file) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, TheWindowSignalTakesTheSignalsSettingsTheRatioAndTheConvertersBits) {
    // The numbers all differ, so a value stored in another option's field fails one of the checks
    // below.
    const Request line = parse_command_line({"--signal", "triangle", "--order", "2", "--osr", "32", "--bits",
                                             "10", "--filter-length", "16", "--sinc2-length", "40",
                                             "--cycles", "4096", "--frequency", "3/4096"});
    // Stops the test on a refused line, since the fields below would then say nothing about how
    // the options are read.
    ASSERT_EQ(line.mode, Mode::signal) << line.error;
    EXPECT_EQ(line.signal.shape, engine::SignalShape::triangle);
    EXPECT_EQ(line.signal.order, 2);
    // In this mode --cycles lands in signal.cycles, where --report puts it in settings.cycles;
    // --bits goes to settings in both.
    EXPECT_EQ(line.signal.cycles, 4096);
    // The comparison can be exact: 4096 is a power of two, so 3/4096 has no rounding in a double.
    EXPECT_EQ(line.signal.frequency, 3.0 / 4096.0);
    EXPECT_EQ(line.signal.filter_length, 16);
    EXPECT_EQ(line.signal.sinc2_length, 40);
    EXPECT_EQ(line.osr, 32);
    EXPECT_EQ(line.settings.bits, 10);
    EXPECT_TRUE(line.texts.empty());
    // No shape is a sine; a ratio whose band misses the tone is the window's to say.
    const Request plain = parse_command_line({"--signal", "--osr", "4096"});
    ASSERT_EQ(plain.mode, Mode::signal) << plain.error;
    EXPECT_EQ(plain.signal.shape, engine::SignalShape::sine);
    EXPECT_EQ(plain.osr, 4096);
}

TEST(CommandLine, ReadsTheSettingsAndFormat) {
    // Options stand on both sides of the mode and its text, and --cycles is joined to its value by
    // an equals sign while the others are not: neither the order nor the form may change the
    // result.
    const Request line =
        parse_command_line({"--bits", "12", "--report", "0.3", "--cycles=1000", "--format", "json"});
    ASSERT_EQ(line.mode, Mode::report) << line.error;
    EXPECT_EQ(line.settings.bits, 12);
    EXPECT_EQ(line.settings.cycles, 1000);
    EXPECT_EQ(line.format, Format::json);
    EXPECT_EQ(parse_command_line({"--sweep", "0", "1", "0.5", "--format", "csv"}).format, Format::csv);
    const Request defaults = parse_command_line({"--report", "0.3"});
    // Compares the whole struct, so that a line without settings must leave each of them at its
    // default.
    EXPECT_EQ(defaults.settings, engine::ConverterSettings{});
    EXPECT_EQ(defaults.format, Format::text);
    EXPECT_TRUE(parse_command_line({"--lesson", "--predict"}).predict);
    // None of the three modes is given a text here, so the flag must not be taken for one.
    for (const char* mode : {"--explain", "--lesson", "--signal"})
        EXPECT_TRUE(parse_command_line({mode, "--classroom"}).classroom) << mode;
    EXPECT_FALSE(parse_command_line({"--explain"}).classroom);
    // The documents' stream from reset unless told to start as the main window's.
    EXPECT_FALSE(parse_command_line({"--worksheet", "w.pdf", "0.7"}).from_last_bit);
    for (const auto& mode : {"--worksheet", "--handout"}) {
        const Request line = parse_command_line({mode, "w.pdf", "0.7", "--from-last-bit"});
        EXPECT_TRUE(line.from_last_bit) << mode << ": " << line.error;
        // The flag comes after the text, so this also checks that it does not end up among the
        // texts.
        EXPECT_EQ(line.texts, std::vector<std::string>{"0.7"});
    }
    EXPECT_EQ(parse_command_line({"--worksheet", "w.pdf", "--bits", "4"}).settings.bits, 4);
    // A leading zero is still a plain decimal number, never octal.
    EXPECT_EQ(parse_command_line({"--bits", "010", "--report", "0.3"}).settings.bits, 10);
    EXPECT_EQ(parse_command_line({"--report", "0.3", "--cycles=0017"}).settings.cycles, 17);
    // Read as octal, 0017 would be 15 and pass the range. The refusal therefore proves the decimal
    // reading, and the message gives the value, 17, not the text as typed.
    EXPECT_EQ(parse_command_line({"--bits", "0017", "--report", "0.3"}).error,
              "--bits: Value 17 not in range 1 to 16");
}

TEST(CommandLine, ScreenshotTakesAnOptionalInput) {
    // The option comes before the mode it belongs to, so that requirement can only be judged once
    // the whole line is read.
    const Request line = parse_command_line({"--input", "-.7", "--screenshot", "f.png"});
    EXPECT_EQ(line.mode, Mode::screenshot);
    // Must stop the test when there is no input, as reading an empty optional on the next line is
    // undefined.
    ASSERT_TRUE(line.input.has_value());
    EXPECT_EQ(*line.input, "-.7");
    // No --input is told apart from an empty text by the optional holding nothing.
    EXPECT_FALSE(parse_command_line({"--screenshot", "f.png"}).input.has_value());
}

TEST(CommandLine, WrongArgumentsAreUsageErrorsWithTheirReason) {
    // Whole messages are compared, so rewording one in the parser means changing it here. Where a
    // known option stands in a value's place the message names it, without any value joined to it:
    // --cycles=8 is reported as --cycles. A repeat is refused even when both values agree, as with
    // --bits 4 twice, and it is reported ahead of a text such as abc that is no number. An option
    // without its mode has its own wording, which depends on whether it needs one mode, one of
    // several or any.
    const struct {
        Texts arguments;
        std::string error;
    } cases[] = {
        {{"--report"}, "--report needs the input voltage as TEXT"},
        {{"--screenshot"}, "--screenshot needs a FILE"},
        {{"--screenshot", ""}, "--screenshot needs a FILE"},
        {{"--handout", ""}, "--handout needs a FILE"},
        {{"--sweep", "0", "1"}, "--sweep needs FROM TO STEP"},
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"0.3"}, "unknown argument '0.3'"},
        {{"--report", "0.3", "--bogus", "0.4"}, "unknown argument '--bogus'"},
        {{"--sweep", "0", "1", "0.1", "-.2"}, "unknown argument '-.2'"},
        {{"--input", "0.3"}, "--input requires --screenshot"},
        {{"--report", "0.3", "--screenshot", "f.png"}, "--report excludes --screenshot"},
        {{"--screenshot", "f.png", "--input"}, "--input needs the input voltage as TEXT"},
        {{"--handout", "--bits", "4", "0.3"}, "--handout needs a FILE, not the option --bits"},
        {{"--screenshot", "--input", "0.7"}, "--screenshot needs a FILE, not the option --input"},
        {{"--screenshot", "-h"}, "--screenshot needs a FILE, not the option -h"},
        {{"--worksheet", "--version"}, "--worksheet needs a FILE, not the option --version"},
        {{"--sweep", "--bits", "4", "0", "1", "0.5"}, "--sweep needs FROM TO STEP, not the option --bits"},
        {{"--sweep=0", "1", "--format", "csv", "0.5"}, "--sweep needs FROM TO STEP, not the option --format"},
        {{"--report", "--cycles=8", "0.3"},
         "--report needs the input voltage as TEXT, not the option --cycles"},
        {{"--bits", "--report", "0.3"}, "--bits needs a number N, not the option --report"},
        {{"--screenshot", "f.png", "--input", "--predict"},
         "--input needs the input voltage as TEXT, not the option --predict"},
        {{"--report", "abc", "--report", "0.7"}, "--report is given more than once"},
        {{"--bits", "4", "--report", "0.7", "--bits", "4"}, "--bits is given more than once"},
        {{"--version", "--version"}, "--version is given more than once"},
        {{"--version=3"}, "--version takes no value"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--lesson", "--predict=1"}, "--predict takes no value"},
        {{"--classroom"}, "--classroom needs --explain, --lesson or --signal"},
        {{"--screenshot", "f.png", "--classroom"}, "--classroom needs --explain, --lesson or --signal"},
        {{"--explain", "--classroom", "--classroom"}, "--classroom is given more than once"},
        {{"--bits", "8.5", "--report", "0.3"}, "--bits: Value 8.5 is not a whole number"},
        {{"--bits", "0x8", "--report", "0.3"}, "--bits: Value 0x8 is not a whole number"},
        {{"--format", "xml", "--report", "0.3"}, "--format: xml not in {text,csv,json}"},
        {{"--bits", "8"}, "--bits needs a mode"},
        {{"--format", "csv"}, "--format needs a mode"},
        {{"--screenshot", "f.png", "--cycles", "8"}, "--screenshot excludes --cycles"},
        {{"--explain", "--format", "csv"}, "--explain excludes --format"},
        {{"--report", "0.3", "--predict"}, "--predict requires --lesson"},
        {{"--lesson", "--predict", "--predict"}, "--predict is given more than once"},
        {{"--report", "0.3", "--from-last-bit"}, "--from-last-bit needs --handout or --worksheet"},
        {{"--lesson", "--from-last-bit"}, "--from-last-bit needs --handout or --worksheet"},
        {{"--from-last-bit"}, "--from-last-bit needs --handout or --worksheet"},
        {{"--handout", "h.pdf", "--from-last-bit", "--from-last-bit"},
         "--from-last-bit is given more than once"},
        {{"--worksheet", "w.pdf", "--from-last-bit=1"}, "--from-last-bit takes no value"},
        {{"--screenshot", "f.png", "--input", "1", "--input", "2"}, "--input is given more than once"},
    };
    for (const auto& c : cases) {
        const Request line = parse_command_line(c.arguments);
        // An expectation, not an assertion, so that one wrong row does not hide the rows after it.
        EXPECT_EQ(line.mode, Mode::usage_error) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.error, c.error) << testing::PrintToString(c.arguments);
    }
}

TEST(CommandLine, BitsAndCyclesAreTakenExactlyOverTheirRange) {
    // Each range is tried at both ends and one step outside them: 1 and 16 pass for --bits while 0
    // and 17 do not, and 1 and 4096 pass for --cycles while 0 and 4097 do not.
    const struct {
        const char* option;
        const char* value;
        // Zero can serve as the mark because it lies outside both ranges and so is never a value
        // to be accepted.
        int accepted;  // 0: refused
    } cases[] = {
        {"--bits", "0", 0},   {"--bits", "1", 1},   {"--bits", "16", 16},       {"--bits", "17", 0},
        {"--cycles", "0", 0}, {"--cycles", "1", 1}, {"--cycles", "4096", 4096}, {"--cycles", "4097", 0},
    };
    for (const auto& c : cases) {
        // Adds the option and its value to each failure inside the loop, which the expectations
        // without a message of their own rely on.
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const Request line = parse_command_line({"--report", "0.3", c.option, c.value});
        // Goes through string_view because == on two plain character pointers would compare
        // addresses, not the text.
        const bool bits = std::string_view(c.option) == "--bits";
        if (c.accepted != 0) {
            EXPECT_EQ(line.mode, Mode::report) << line.error;
            EXPECT_EQ(bits ? line.settings.bits : line.settings.cycles, c.accepted);
        } else {
            EXPECT_EQ(line.mode, Mode::usage_error);
            // Builds the message from the row: --bits with 17 must give "--bits: Value 17 not in
            // range 1 to 16".
            EXPECT_EQ(line.error, std::string(c.option) + ": Value " + c.value + " not in range 1 to " +
                                      (bits ? "16" : "4096"));
        }
    }
}

// Every option reads a number as --report reads its texts: a sign, an exponent and
// the full-width forms; a whole-number option takes any text whose value is whole.
TEST(CommandLine, EveryOptionReadsNumbersAlike) {
    // Whether a number is whole is judged by its value and not its spelling: 64.0 is 64, and
    // 0.05e2 is 5 although 0.05 alone is a fraction. Full-width digits, point and minus sign count
    // as their plain forms, even mixed with them, so +1/８ is 0.125.
    const struct {
        Texts arguments;
        // Picks the field the row is about. The lambdas capture nothing, so they convert to this
        // plain function pointer, and whole numbers are widened to double to share one type with
        // the fractions.
        double (*taken)(const Request&);
        double value;
    } accepted[] = {
        {{"--report", "0.3", "--bits", "+8"}, [](const Request& r) { return double(r.settings.bits); }, 8},
        {{"--report", "0.3", "--bits", "８"}, [](const Request& r) { return double(r.settings.bits); }, 8},
        {{"--report", "0.3", "--bits", "010"}, [](const Request& r) { return double(r.settings.bits); }, 10},
        {{"--report", "0.3", "--cycles", "64.0"},
         [](const Request& r) { return double(r.settings.cycles); },
         64},
        {{"--report", "0.3", "--cycles", "1e3"},
         [](const Request& r) { return double(r.settings.cycles); },
         1000},
        {{"--report", "0.3", "--cycles", "0.05e2"},
         [](const Request& r) { return double(r.settings.cycles); },
         5},
        {{"--signal-table", "sine", "--amplitude", "+0.25"},
         [](const Request& r) { return r.signal.amplitude; },
         0.25},
        {{"--signal-table", "sine", "--amplitude", "０．２５"},
         [](const Request& r) { return r.signal.amplitude; },
         0.25},
        {{"--signal-table", "sine", "--offset", "－0.5"},
         [](const Request& r) { return r.signal.offset; },
         -0.5},
        {{"--signal-table", "sine", "--frequency", "+1/８"},
         [](const Request& r) { return r.signal.frequency; },
         0.125},
        {{"--spectrum", "sine", "--osr", "1.6e1"}, [](const Request& r) { return double(r.osr); }, 16},
    };
    for (const auto& c : accepted) {
        const Request line = parse_command_line(c.arguments);
        EXPECT_NE(line.mode, Mode::usage_error) << testing::PrintToString(c.arguments) << line.error;
        // Exact equality holds because the fractions used, 0.25, -0.5 and 0.125, are powers of two
        // or their negatives and have exact doubles.
        EXPECT_EQ(c.taken(line), c.value) << testing::PrintToString(c.arguments);
    }
    // The refusals differ by cause. A whole number outside the range, such as -64, gets the range
    // message; 64.5 and 1e-3 are not whole; 1e30 is whole but gets the conversion message instead
    // of the range one. An empty value leaves two spaces in a row in the message of a whole-number
    // option, while the options that take fractions quote it as ''.
    const struct {
        Texts arguments;
        std::string error;
    } refused[] = {
        {{"--report", "0.3", "--cycles", "-64"}, "--cycles: Value -64 not in range 1 to 4096"},
        {{"--spectrum", "sine", "--osr", "-4"}, "--osr: Value -4 not in range 1 to 32768"},
        {{"--report", "0.3", "--cycles", "64.5"}, "--cycles: Value 64.5 is not a whole number"},
        {{"--report", "0.3", "--cycles", "1e-3"}, "--cycles: Value 1e-3 is not a whole number"},
        {{"--report", "0.3", "--cycles", "1e30"}, "Could not convert: --cycles = 1e30"},
        {{"--report", "0.3", "--cycles", ""}, "--cycles: Value  is not a whole number"},
        {{"--signal-table", "sine", "--amplitude", ""}, "--amplitude needs a number A, not ''"},
        {{"--signal-table", "sine", "--offset", ""}, "--offset needs a number B, not ''"},
        {{"--signal-table", "sine", "--frequency", ""},
         "--frequency needs a fraction of the clock F, not ''"},
    };
    for (const auto& c : refused) {
        const Request line = parse_command_line(c.arguments);
        EXPECT_EQ(line.mode, Mode::usage_error) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.error, c.error) << testing::PrintToString(c.arguments);
    }
}

// CLI11 writes the help; every option is in it with what it takes.
TEST(CommandLine, HelpDescribesEveryOption) {
    const std::string help = cli::usage_text();
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the help begins with the usage line.
    EXPECT_EQ(help.rfind("Usage: kelvasto [MODE] [OPTION]...\n", 0), 0u) << help;
    for (const char* option :
         {"--report TEXT...", "--sweep FROM TO STEP", "--screenshot FILE [--input TEXT]", "--explain [TEXT]",
          "--lesson [TEXT] [--predict]", "--handout FILE [TEXT...]", "--worksheet FILE [TEXT...]",
          "--input TEXT", "--bits N", "--cycles M", "--format text|csv|json", "--predict", "--from-last-bit",
          "-h,--help", "--version"}) {
        // Its name and values at the start of a line, its description beside or under it.
        const std::size_t at = help.find("\n  " + std::string(option));
        // Has to stop the test: with npos the index below would wrap round and look at an
        // unrelated character.
        ASSERT_NE(at, std::string::npos) << option << " in\n" << help;
        // The 3 steps over the newline and the two spaces that the search put before the option.
        const char after = help[at + 3 + std::string_view(option).size()];
        // Without this check a longer entry would do: --predict would also be found at the start
        // of a line for --predictor.
        EXPECT_TRUE(after == ' ' || after == '\n') << option << " in\n" << help;
    }
    // The newline in front asks for the exit status to start a line of its own, not merely to be
    // mentioned.
    EXPECT_NE(help.find("\nExit status: "), std::string::npos) << help;
}

}  // namespace
