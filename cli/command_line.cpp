#include "command_line.h"

namespace cli {

namespace {

// Splits "--name=value" into name and value; other arguments have no value.
struct Option {
    std::string name;
    std::optional<std::string> inline_value;
};

Option split_option(const std::string& argument) {
    const auto equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, {}};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

CommandLine usage_error(std::string message) {
    CommandLine line;
    line.mode = CommandLine::Mode::usage_error;
    line.error = std::move(message);
    return line;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool mode_chosen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Option option = split_option(arguments[i]);
        // The value of an option is the next argument taken verbatim, so that
        // "--report -0.25" reads the negative number.
        auto value = [&]() -> std::optional<std::string> {
            if (option.inline_value) return option.inline_value;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        auto choose = [&](CommandLine::Mode mode) {
            if (mode_chosen && line.mode != mode) return false;
            line.mode = mode;
            mode_chosen = true;
            return true;
        };

        if (option.name == "-h" || option.name == "--help") {
            return CommandLine{CommandLine::Mode::help, {}, {}, {}, {}};
        }
        if (option.name == "--version") {
            return CommandLine{CommandLine::Mode::version, {}, {}, {}, {}};
        }
        if (option.name == "--report") {
            const auto text = value();
            if (!text) return usage_error("--report needs the input voltage as TEXT");
            if (!choose(CommandLine::Mode::report))
                return usage_error("--report and --screenshot do not go together");
            line.input_text = *text;
        } else if (option.name == "--screenshot") {
            const auto file = value();
            if (!file || file->empty()) return usage_error("--screenshot needs a FILE");
            if (!choose(CommandLine::Mode::screenshot))
                return usage_error("--report and --screenshot do not go together");
            line.screenshot_file = *file;
        } else if (option.name == "--input") {
            const auto text = value();
            if (!text) return usage_error("--input needs the input voltage as TEXT");
            line.input = *text;
        } else {
            return usage_error("unknown argument '" + arguments[i] + "'");
        }
    }
    if (line.input && line.mode != CommandLine::Mode::screenshot) {
        return usage_error("--input goes with --screenshot");
    }
    return line;
}

std::string usage_text() {
    return "Usage: kelvasto [OPTION]\n"
           "Shows how an 8-bit successive-approximation converter and a first-order\n"
           "delta-sigma modulator turn an input voltage (a fraction of full scale 1.0)\n"
           "into bits.\n"
           "\n"
           "Without an option, opens the window.\n"
           "\n"
           "  --report TEXT               print the report for input TEXT on the terminal\n"
           "  --screenshot FILE [--input TEXT]\n"
           "                              save the window after one press as a PNG file\n"
           "                              (input 0.3 unless TEXT is given); needs no display\n"
           "  -h, --help                  show this help and exit\n"
           "      --version               show the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 if no display could be opened or the file could\n"
           "not be written, 2 for a TEXT that is no number or a wrong argument.\n";
}

}  // namespace cli
