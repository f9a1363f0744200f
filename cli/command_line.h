#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

// What the user asked for on the command line.
struct CommandLine {
    enum class Mode { window, report, screenshot, help, version, usage_error };

    Mode mode = Mode::window;
    std::string input_text;            // --report TEXT, or --input TEXT
    std::optional<std::string> input;  // --input given (screenshot)
    std::string screenshot_file;       // --screenshot FILE
    std::string error;                 // usage_error: what was wrong
};

CommandLine parse_command_line(const std::vector<std::string>& arguments);

// The --help text.
std::string usage_text();

}  // namespace cli
