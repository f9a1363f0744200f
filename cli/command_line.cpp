#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <optional>

namespace cli {

namespace {

using Mode = CommandLine::Mode;

// One option of the command line. The first min_values values are taken whatever
// they look like; further ones up to max_values (-1: any number) only while they
// do not look like options.
struct OptionSpec {
    const char* names;  // as CLI11 takes them, the long name last
    const char* name;   // the long name, for messages
    int min_values;
    int max_values;
    const char* needs;  // what its missing value is called in a message
    std::optional<Mode> mode;
    bool takes_texts;  // its values are input texts, where "-.25" is a number
};

constexpr int kAny = -1;

const OptionSpec kOptions[] = {
    {"--report", "--report", 1, kAny, "the input voltage as TEXT", Mode::report, true},
    {"--sweep", "--sweep", 3, 3, "FROM TO STEP", Mode::sweep, true},
    {"--screenshot", "--screenshot", 1, 1, "a FILE", Mode::screenshot, false},
    {"--explain", "--explain", 0, 1, "", Mode::explain, true},
    {"--lesson", "--lesson", 0, 1, "", Mode::lesson, true},
    {"--handout", "--handout", 1, kAny, "a FILE", Mode::handout, true},
    {"--worksheet", "--worksheet", 1, kAny, "a FILE", Mode::worksheet, true},
    {"--input", "--input", 1, 1, "the input voltage as TEXT", std::nullopt, true},
    {"--bits", "--bits", 1, 1, "a number N", std::nullopt, false},
    {"--cycles", "--cycles", 1, 1, "a number M", std::nullopt, false},
    {"--format", "--format", 1, 1, "text, csv or json", std::nullopt, false},
    {"--predict", "--predict", 0, 0, "", std::nullopt, false},
    {"-h,--help", "--help", 0, 0, "", Mode::help, false},
    {"--version", "--version", 0, 0, "", Mode::version, false},
};

// A wrong command line, found while reading it.
struct UsageError {
    std::string message;
};

// CLI11 reads any argument beginning with a dash and a character as an option,
// but after a mode option "-.25" is a number. Such texts are marked with this
// prefix while CLI11 reads them, and the mark is taken off afterwards.
constexpr char kTextMark = '\x1f';

const OptionSpec* find_option(std::string_view argument) {
    std::string_view name = argument.substr(0, argument.find('='));
    if (name == "-h") name = "--help";
    for (const auto& option : kOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

// A text after a mode option that CLI11 would read as an option, marked.
std::string marked_text(const std::string& argument, bool among_texts) {
    const bool marks =
        among_texts && ((argument.size() > 1 && argument[0] == '-') || argument[0] == kTextMark);
    return marks ? kTextMark + argument : argument;
}

// CLI11 takes an option's first min_values arguments as its values whatever they
// are, so "--handout --bits 4" would write a file named "--bits": a known option
// where a value is still needed is refused here instead.
std::vector<std::string> mark_texts(const std::vector<std::string>& arguments) {
    std::vector<std::string> marked;
    const OptionSpec* needing = nullptr;  // the option still waiting for values
    int values_needed = 0;
    bool among_texts = false;
    for (const auto& argument : arguments) {
        const bool looks_like_option = argument.rfind("--", 0) == 0 || argument == "-h";
        const OptionSpec* option = looks_like_option ? find_option(argument) : nullptr;
        if (values_needed > 0) {
            if (option != nullptr) {
                throw UsageError{std::string(needing->name) + " needs " + needing->needs +
                                 ", not the option " + argument.substr(0, argument.find('='))};
            }
            --values_needed;
            marked.push_back(marked_text(argument, among_texts));
        } else if (looks_like_option) {
            const bool has_value = argument.find('=') != std::string::npos;
            if (option != nullptr && option->max_values == 0 && has_value) {
                throw UsageError{std::string(option->name) + " takes no value"};
            }
            needing = option;
            values_needed = option == nullptr ? 0 : option->min_values - (has_value ? 1 : 0);
            among_texts = option != nullptr && option->takes_texts;
            marked.push_back(argument);
        } else {
            marked.push_back(marked_text(argument, among_texts));
        }
    }
    return marked;
}

std::string unmark(std::string text) {
    if (!text.empty() && text[0] == kTextMark) text.erase(0, 1);
    return text;
}

// A setting typed as plain decimal digits within its range.
int whole_number(const std::string& text, const char* name, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    const bool digits_only = !text.empty() && text[0] != '-' && text[0] != '+';
    if (!digits_only || error != std::errc{} || stop != end || value < low || value > high) {
        throw UsageError{std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not '" + text + "'"};
    }
    return value;
}

Format format_named(const std::string& text) {
    if (text == "text") return Format::text;
    if (text == "csv") return Format::csv;
    if (text == "json") return Format::json;
    throw UsageError{"--format takes text, csv or json, not '" + text + "'"};
}

// The message for a CLI11 parse error: ours where the option is known.
std::string message_for(const CLI::ParseError& error) {
    std::string message = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        for (const auto& option : kOptions) {
            if (message.rfind(std::string(option.name) + ":", 0) == 0) {
                return std::string(option.name) + " needs " + option.needs;
            }
        }
    }
    for (char& c : message) c = c == '\n' ? ' ' : c;
    return message;
}

// Which options were given, each at most once, and their values.
struct GivenOptions {
    std::vector<const OptionSpec*> given;  // in the order of kOptions
    std::vector<std::vector<std::string>> values;

    bool has(const char* name) const { return values_of(name) != nullptr; }
    const std::vector<std::string>* values_of(const char* name) const {
        for (std::size_t i = 0; i < given.size(); ++i) {
            if (std::string_view(given[i]->name) == name) return &values[i];
        }
        return nullptr;
    }
};

GivenOptions read_options(const std::vector<std::string>& arguments) {
    CLI::App app;
    app.set_help_flag();
    app.allow_extras();
    std::vector<CLI::Option*> parsed;
    for (const auto& known : kOptions) {
        // Runs once for each time the option is given.
        auto once = [&known, count = 0]() mutable {
            if (++count > 1) throw UsageError{std::string(known.name) + " is given more than once"};
        };
        CLI::Option* option = nullptr;
        if (known.max_values == 0) {
            option = app.add_flag_function(known.names, [once](std::int64_t) mutable { once(); });
        } else {
            option = app.add_option(known.names, [once](const CLI::results_t&) mutable {
                once();
                return true;
            });
            option->expected(known.min_values, known.max_values);
            if (known.max_values == kAny) option->allow_extra_args();
        }
        option->trigger_on_parse();
        parsed.push_back(option);
    }

    std::vector<std::string> reversed = mark_texts(arguments);
    std::reverse(reversed.begin(), reversed.end());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        throw UsageError{message_for(error)};
    }

    GivenOptions options;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        if (parsed[i]->count() == 0) continue;
        std::vector<std::string> values;
        for (const auto& value : parsed[i]->results()) values.push_back(unmark(value));
        // A lone optional text left out reads as one empty value.
        if (kOptions[i].min_values == 0 && values == std::vector<std::string>{""}) values.clear();
        options.given.push_back(&kOptions[i]);
        options.values.push_back(std::move(values));
    }
    // Help and version answer whatever else is on the line.
    if (options.has("--help") || options.has("--version")) return options;
    if (!app.remaining().empty())
        throw UsageError{"unknown argument '" + unmark(app.remaining().front()) + "'"};
    return options;
}

// Refuses an option given without a mode it goes with.
void require_mode(const GivenOptions& options, const char* name, Mode mode, std::initializer_list<Mode> modes,
                  const char* which) {
    if (!options.has(name)) return;
    if (std::find(modes.begin(), modes.end(), mode) == modes.end()) {
        throw UsageError{std::string(name) + " goes with " + which};
    }
}

CommandLine read_command_line(const std::vector<std::string>& arguments) {
    const GivenOptions options = read_options(arguments);
    CommandLine line;
    if (options.has("--help")) {
        line.mode = Mode::help;
        return line;
    }
    if (options.has("--version")) {
        line.mode = Mode::version;
        return line;
    }

    const OptionSpec* mode_option = nullptr;
    for (std::size_t i = 0; i < options.given.size(); ++i) {
        const OptionSpec* option = options.given[i];
        if (!option->mode) continue;
        if (mode_option != nullptr) {
            throw UsageError{std::string(mode_option->name) + " and " + option->name + " do not go together"};
        }
        mode_option = option;
        line.mode = *option->mode;
        line.texts = options.values[i];
    }

    const Mode mode = line.mode;
    require_mode(options, "--input", mode, {Mode::screenshot}, "--screenshot");
    require_mode(options, "--bits", mode,
                 {Mode::report, Mode::sweep, Mode::explain, Mode::lesson, Mode::handout, Mode::worksheet},
                 "--report, --sweep, --explain, --lesson, --handout and --worksheet");
    require_mode(options, "--cycles", mode,
                 {Mode::report, Mode::sweep, Mode::explain, Mode::lesson, Mode::handout, Mode::worksheet},
                 "--report, --sweep, --explain, --lesson, --handout and --worksheet");
    require_mode(options, "--format", mode, {Mode::report, Mode::sweep}, "--report and --sweep");
    require_mode(options, "--predict", mode, {Mode::lesson}, "--lesson");

    using Settings = engine::ConverterSettings;
    if (const auto* bits = options.values_of("--bits")) {
        line.settings.bits = whole_number(bits->front(), "--bits", Settings::kMinBits, Settings::kMaxBits);
    }
    if (const auto* cycles = options.values_of("--cycles")) {
        line.settings.cycles =
            whole_number(cycles->front(), "--cycles", Settings::kMinCycles, Settings::kMaxCycles);
    }
    if (const auto* format = options.values_of("--format")) line.format = format_named(format->front());
    if (const auto* input = options.values_of("--input")) line.input = input->front();
    line.predict = options.has("--predict");

    // The modes that write a file take it as their first value.
    if (mode == Mode::screenshot || mode == Mode::handout || mode == Mode::worksheet) {
        line.file = line.texts.front();
        line.texts.erase(line.texts.begin());
        if (line.file.empty()) throw UsageError{std::string(mode_option->name) + " needs a FILE"};
    }
    return line;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments) {
    try {
        return read_command_line(arguments);
    } catch (const UsageError& error) {
        CommandLine line;
        line.mode = Mode::usage_error;
        line.error = error.message;
        return line;
    }
}

std::string usage_text() {
    return "Usage: kelvasto [MODE] [OPTION]...\n"
           "Shows how a successive-approximation converter and a first-order delta-sigma\n"
           "modulator turn an input voltage (a fraction of full scale 1.0) into bits.\n"
           "\n"
           "Without a mode, opens the window.\n"
           "\n"
           "Modes:\n"
           "  --report TEXT...            print the report for each input TEXT; a lone '-'\n"
           "                              reads one TEXT a line from standard input\n"
           "  --sweep FROM TO STEP        one row for each input from FROM to TO, stepped\n"
           "                              in decimal\n"
           "  --screenshot FILE [--input TEXT]\n"
           "                              save the window after one press as a PNG file\n"
           "                              (input 0.3 unless TEXT is given); needs no display\n"
           "  --explain [TEXT]            open the explanation window\n"
           "  --lesson [TEXT] [--predict] open the explanation window a step at a time\n"
           "  --handout FILE [TEXT...]    write the teacher's handout as PDF\n"
           "  --worksheet FILE [TEXT...]  write the students' worksheet as PDF\n"
           "\n"
           "Options:\n"
           "  --bits N                    successive-approximation bits, 1 to 16 (8)\n"
           "  --cycles M                  delta-sigma clock cycles, 1 to 4096 (30)\n"
           "  --format text|csv|json      how --report and --sweep write (text)\n"
           "  -h, --help                  show this help and exit\n"
           "      --version               show the version and exit\n"
           "\n"
           "Exit status: 0 on success, 1 if no display could be opened or a file or the\n"
           "output could not be written, 2 for a TEXT that is no number or a wrong argument.\n";
}

}  // namespace cli
