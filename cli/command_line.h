#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/converter_settings.h"

namespace cli {

// How --report and --sweep write their results.
enum class Format { text, csv, json };

// What the user asked for on the command line.
struct CommandLine {
    enum class Mode {
        window,
        report,
        sweep,
        screenshot,
        explain,
        lesson,
        handout,
        worksheet,
        help,
        version,
        usage_error,
    };

    Mode mode = Mode::window;
    std::vector<std::string> texts;    // the mode's input texts; --sweep: FROM TO STEP
    std::optional<std::string> input;  // --screenshot: --input TEXT
    std::string file;                  // --screenshot, --handout, --worksheet: the file to write
    engine::ConverterSettings settings;
    Format format = Format::text;
    bool predict = false;  // --lesson: the student predicts each step
    std::string error;     // usage_error: what was wrong, one line
};

CommandLine parse_command_line(const std::vector<std::string>& arguments);

// The --help text.
std::string usage_text();

}  // namespace cli
