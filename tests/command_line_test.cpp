/*
 * Hands lists of arguments straight to the parser and checks the mode, texts and error it returns,
 * without starting the program. Valid lists are compared field by field, while wrong ones need
 * only give the usage-error mode and some message.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace {

using cli::CommandLine;
using cli::parse_command_line;
using Mode = CommandLine::Mode;

// An empty text after --report is kept as a text, a leading minus does not turn a value into an
// option, and -h wins over the unknown option after it.
TEST(CommandLine, ReadsEachMode) {
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
        std::string input_text;
        std::string file;
    } cases[] = {
        {{}, Mode::window, "", ""},
        {{"--report", "0.3"}, Mode::report, "0.3", ""},
        {{"--report", "-0.25"}, Mode::report, "-0.25", ""},
        {{"--report=0.7"}, Mode::report, "0.7", ""},
        {{"--report", ""}, Mode::report, "", ""},
        {{"--screenshot", "out.png"}, Mode::screenshot, "", "out.png"},
        {{"--help"}, Mode::help, "", ""},
        {{"-h", "--bogus"}, Mode::help, "", ""},
        {{"--version"}, Mode::version, "", ""},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse_command_line(c.arguments);
        EXPECT_EQ(line.mode, c.mode) << testing::PrintToString(c.arguments);
        EXPECT_EQ(line.input_text, c.input_text);
        EXPECT_EQ(line.screenshot_file, c.file);
    }
}

TEST(CommandLine, ScreenshotTakesAnOptionalInput) {
    const CommandLine line = parse_command_line({"--input", "0.7", "--screenshot", "f.png"});
    EXPECT_EQ(line.mode, Mode::screenshot);
    // Asserted because the next line dereferences the optional.
    ASSERT_TRUE(line.input.has_value());
    EXPECT_EQ(*line.input, "0.7");
    EXPECT_FALSE(parse_command_line({"--screenshot", "f.png"}).input.has_value());
}

// --input is refused without --screenshot, and an empty file name counts as a missing one.
TEST(CommandLine, WrongArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--report"},
        {"--screenshot"},
        {"--screenshot", ""},
        {"--frobnicate"},
        {"0.3"},
        {"--input", "0.3"},
        {"--report", "0.3", "--screenshot", "f.png"},
        {"--screenshot", "f.png", "--input"},
    };
    for (const auto& arguments : cases) {
        const CommandLine line = parse_command_line(arguments);
        EXPECT_EQ(line.mode, Mode::usage_error) << testing::PrintToString(arguments);
        EXPECT_FALSE(line.error.empty());
    }
}

}  // namespace
