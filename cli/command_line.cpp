// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "forms/ui_language.h"
#include "spectrum/spectrum.h"

namespace cli {

namespace {

using request::Format;
using request::Request;
using Mode = Request::Mode;
using Settings = engine::ConverterSettings;

// What an option's values are, for the pre-pass below.
enum class Values { none, texts, words, number };

// One option of the command line. The first min_values values are taken whatever
// they look like; further ones up to max_values (-1: any number) only while they
// do not look like options.
struct OptionSpec {
    const char* name;  // the long name, as messages spell it
    int min_values;
    int max_values;
    const char* needs;  // what its missing value is called in a message
    std::optional<Mode> mode;
    Values values;
    const char* shown;  // its values in --help
    const char* help;
};

constexpr int kAny = -1;

const OptionSpec kOptions[] = {
    {"--report", 1, kAny, "the input voltage as TEXT", Mode::report, Values::texts, "TEXT...",
     "print the report for each input TEXT; a lone '-'\nreads one TEXT a line from standard input"},
    {"--sweep", 3, 3, "FROM TO STEP", Mode::sweep, Values::texts, "FROM TO STEP",
     "one row for each input from FROM to TO, stepped\nin decimal"},
    {"--screenshot", 1, 1, "a FILE", Mode::screenshot, Values::words, "FILE [--input TEXT]",
     "save the window after one press as a PNG file\n(input 0.3 unless TEXT is given); needs no display"},
    {"--explain", 0, 1, "", Mode::explain, Values::texts, "[TEXT]", "open the explanation window"},
    {"--lesson", 0, 1, "", Mode::lesson, Values::texts, "[TEXT] [--predict]",
     "open the explanation window a step at a time"},
    {"--handout", 1, kAny, "a FILE", Mode::handout, Values::texts, "FILE [TEXT...]",
     "write the teacher's handout as PDF"},
    {"--worksheet", 1, kAny, "a FILE", Mode::worksheet, Values::texts, "FILE [TEXT...]",
     "write the students' worksheet as PDF"},
    {"--signal-table", 1, 1, "a SHAPE: constant, sine, triangle or step", Mode::signal_table, Values::words,
     "SHAPE",
     "one row per cycle of a modulator from reset on an\ninput of SHAPE: constant, sine, triangle or step"},
    {"--spectrum", 1, 1, "a SHAPE: constant, sine, triangle or step", Mode::spectrum, Values::words, "SHAPE",
     "the same modulator's spectrum, one row per bin"},
    {"--signal", 0, 1, "", Mode::signal, Values::words, "[SHAPE]",
     "open the window 信号 on an input of SHAPE (sine)"},
    {"--figure", 1, 3, "a NAME and a FILE", Mode::figure, Values::texts, "NAME FILE [TEXT]",
     "write a figure of the explanation window as SVG or\nPNG; --figure list names them; needs no display"},
    {"--input", 1, 1, "the input voltage as TEXT", std::nullopt, Values::texts, "TEXT",
     "--screenshot's input voltage (0.3)"},
    {"--bits", 1, 1, "a number N", std::nullopt, Values::number, "N",
     "successive-approximation bits, 1 to 16 (8)"},
    {"--cycles", 1, 1, "a number M", std::nullopt, Values::number, "M",
     "delta-sigma clock cycles, 1 to 4096 (30); for a\nsignal 64 to 65536 (65536)"},
    {"--amplitude", 1, 1, "a number A", std::nullopt, Values::texts, "A",
     "a signal's amplitude, 0 to 1 (0.3)"},
    {"--offset", 1, 1, "a number B", std::nullopt, Values::texts, "B",
     "the level a signal moves around, -1 to 2 (0.5)"},
    {"--frequency", 1, 1, "a fraction of the clock F", std::nullopt, Values::texts, "F",
     "a signal's periods per clock cycle, as 0.01 or\n31/65536: above 0, at most 1/2 (31/65536)"},
    {"--order", 1, 1, "1 or 2", std::nullopt, Values::number, "1|2", "the modulator's order (1)"},
    {"--filter-length", 1, 1, "a number L", std::nullopt, Values::number, "L",
     "a signal's moving average over L bits (64)"},
    {"--sinc2-length", 1, 1, "a number L", std::nullopt, Values::number, "L",
     "each of the sinc² filter's two averages (64)"},
    {"--osr", 1, 1, "a number R", std::nullopt, Values::number, "R",
     "--spectrum, --signal: the in-band SQNR at\noversampling ratio R"},
    {"--format", 1, 1, "text, csv or json", std::nullopt, Values::words, "text|csv|json",
     "how the text modes write (text)"},
    {"--step", 1, 1, "a number K", std::nullopt, Values::number, "K",
     "--figure: the block diagram's step (the last)"},
    {"--cycle", 1, 1, "a number K", std::nullopt, Values::number, "K",
     "--figure: the block diagram's cycle (the last)"},
    {"--predict", 0, 0, "", std::nullopt, Values::none, "", "--lesson: the student predicts each bit"},
    {"--lang", 1, 1, "a language: ja or en", std::nullopt, Values::words, "ja|en",
     "the language of this run, not saved (the one chosen\nin the explanation window, else the desktop's)"},
    {"--help", 0, 0, "", std::nullopt, Values::none, "", ""},
    {"--version", 0, 0, "", std::nullopt, Values::none, "", ""},
};

// A wrong command line, found while reading it.
struct UsageError {
    std::string message;
};

// The pre-pass: CLI11 2.1.2 gets three things wrong for this command line, which
// are put right here before it reads the arguments, and one thing it cannot know.
// - It reads any argument beginning with a dash and a character as an option, but
//   after a mode option "-.25" is a number: such texts are marked with kTextMark
//   while CLI11 reads them, and the mark is taken off afterwards.
// - It gives a flag's "=value" to the flag ("--version=3"), which is refused here.
// - It reads a number with a leading zero as octal ("--bits 010" would be 8): the
//   leading zeros of a number are dropped here, so that it reads plain decimal.
// - It takes an option's first min_values arguments as its values whatever they
//   are, so "--handout --bits 4" would write a file named "--bits": a known option
//   where a value is still needed is refused here instead.
// Everything else (ranges, which options go together, repeats, help) is CLI11's.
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

// A number's digits without their leading zeros, one zero kept for zero.
std::string without_leading_zeros(const std::string& text) {
    const bool digits =
        !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return text;
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    return text.substr(first);
}

std::string prepared_value(const std::string& value, const OptionSpec* option, bool among_texts) {
    if (option != nullptr && option->values == Values::number) return without_leading_zeros(value);
    return marked_text(value, among_texts);
}

std::vector<std::string> prepare_arguments(const std::vector<std::string>& arguments) {
    std::vector<std::string> prepared;
    const OptionSpec* needing = nullptr;  // the option still waiting for values
    const OptionSpec* last = nullptr;     // the option the next values may belong to
    int values_needed = 0;
    for (const auto& argument : arguments) {
        const bool looks_like_option = argument.rfind("--", 0) == 0 || argument == "-h";
        const OptionSpec* option = looks_like_option ? find_option(argument) : nullptr;
        const bool among_texts = last != nullptr && last->values == Values::texts;
        if (values_needed > 0) {
            if (option != nullptr) {
                throw UsageError{std::string(needing->name) + " needs " + needing->needs +
                                 ", not the option " + argument.substr(0, argument.find('='))};
            }
            --values_needed;
            prepared.push_back(prepared_value(argument, last, among_texts));
        } else if (looks_like_option) {
            const std::size_t equals = argument.find('=');
            const bool has_value = equals != std::string::npos;
            if (option != nullptr && option->max_values == 0 && has_value) {
                throw UsageError{std::string(option->name) + " takes no value"};
            }
            needing = option;
            last = option;
            values_needed = option == nullptr ? 0 : option->min_values - (has_value ? 1 : 0);
            prepared.push_back(
                has_value && option != nullptr
                    ? argument.substr(0, equals + 1) +
                          prepared_value(argument.substr(equals + 1), option, option->values == Values::texts)
                    : argument);
        } else {
            prepared.push_back(prepared_value(argument, last, among_texts));
        }
    }
    return prepared;
}

std::string unmark(std::string text) {
    if (!text.empty() && text[0] == kTextMark) text.erase(0, 1);
    return text;
}

// The one-line message for a CLI11 parse error: ours where the option is known.
std::string message_for(const CLI::ParseError& error) {
    std::string message = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        for (const auto& option : kOptions) {
            if (message.rfind(std::string(option.name) + ":", 0) != 0) continue;
            if (message.find(": At Most ") != std::string::npos) {
                return std::string(option.name) + " is given more than once";
            }
            return std::string(option.name) + " needs " + option.needs;
        }
    }
    std::ranges::replace(message, '\n', ' ');
    return message;
}

// A setting typed as plain decimal digits, before CLI::Range reads its value.
const CLI::Validator kDigits(
    [](const std::string& text) {
        const bool digits =
            !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        return digits ? std::string() : "Value " + text + " is not a whole number";
    },
    "");

// The command line as CLI11 reads it, filling in the request.
struct Parser {
    CLI::App app{
        "Shows how a successive-approximation converter and a first-order delta-sigma\n"
        "modulator turn an input voltage (a fraction of full scale 1.0) into bits.\n"
        "\n"
        "Without a mode, opens the window.",
        "kelvasto"};
    std::vector<std::pair<const OptionSpec*, CLI::Option*>> modes;
    std::string input;
    CLI::Option* input_option = nullptr;
    CLI::Option* format_option = nullptr;
    CLI::Option* bits_option = nullptr;
    CLI::Option* cycles_option = nullptr;
    // A signal's settings, read as texts and turned into numbers once the mode is known.
    std::string amplitude, offset, frequency;
    std::vector<CLI::Option*> signal_options;
    CLI::Option* osr_option = nullptr;
    CLI::Option* step_option = nullptr;
    CLI::Option* cycle_option = nullptr;
    int step = 0, cycle = 0;

    explicit Parser(Request& request);
};

// CLI11's help with the usage line first, as a command's help begins, and one
// empty line between the groups.
class HelpFormat : public CLI::Formatter {
public:
    HelpFormat() { column_width(30); }
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App* app, std::string) const override {
        return "Usage: kelvasto [MODE] [OPTION]...\n" + app->get_description() + "\n\n";
    }
    std::string make_group(std::string group, bool positional,
                           std::vector<const CLI::Option*> options) const override {
        return CLI::Formatter::make_group(std::move(group), positional, std::move(options)).substr(1);
    }
    // What an option takes, without CLI11's list of the options it needs or excludes.
    std::string make_option_opts(const CLI::Option* option) const override {
        return option->get_option_text().empty() ? "" : " " + option->get_option_text();
    }
};

Parser::Parser(Request& request) {
    app.formatter(std::make_shared<HelpFormat>());
    app.footer(
        "Exit status: 0 on success, 1 if no display could be opened or a file or the\n"
        "output could not be written, 2 for a TEXT that is no number or a wrong argument.");
    app.allow_extras();
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    for (const auto& mode : kOptions) {
        if (!mode.mode) continue;
        // Runs once for each time the option is given: a mode takes any number of
        // texts, so CLI11's own count of values cannot tell a repeat.
        auto once = [&mode, count = 0](const CLI::results_t&) mutable {
            if (++count > 1) throw UsageError{std::string(mode.name) + " is given more than once"};
            return true;
        };
        CLI::Option* option = app.add_option(mode.name, CLI::callback_t(once), mode.help);
        option->expected(mode.min_values, mode.max_values);
        if (mode.max_values == kAny) option->allow_extra_args();
        option->trigger_on_parse()->option_text(mode.shown)->group("Modes");
        for (const auto& other : modes) other.second->excludes(option);
        modes.emplace_back(&mode, option);
    }
    const auto mode_option = [this](Mode mode) {
        return std::ranges::find(modes, mode, [](const auto& m) { return *m.first->mode; })->second;
    };
    const auto help_of = [](const char* name) { return find_option(name)->help; };
    const auto shown_of = [](const char* name) { return find_option(name)->shown; };

    input_option = app.add_option("--input", input, help_of("--input"))
                       ->needs(mode_option(Mode::screenshot))
                       ->option_text(shown_of("--input"));
    bits_option = app.add_option("--bits", request.settings.bits, help_of("--bits"))
                      ->check(kDigits)
                      ->check(CLI::Range(Settings::kMinBits, Settings::kMaxBits).description(""))
                      ->option_text(shown_of("--bits"));
    cycles_option = app.add_option("--cycles", request.settings.cycles, help_of("--cycles"))
                        ->check(kDigits)  // its range depends on the mode, checked once that is known
                        ->option_text(shown_of("--cycles"));
    // A transform runs before those added earlier: the name is checked, then turned into its format.
    const std::map<std::string, Format> formats{
        {"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}};
    format_option = app.add_option("--format", request.format, help_of("--format"))
                        ->transform(CLI::Transformer(formats).description(""))
                        ->transform(CLI::IsMember({"text", "csv", "json"}).description(""))
                        ->option_text(shown_of("--format"));
    for (auto [name, text] :
         {std::pair{"--amplitude", &amplitude}, {"--offset", &offset}, {"--frequency", &frequency}}) {
        signal_options.push_back(app.add_option(name, *text, help_of(name))->option_text(shown_of(name)));
    }
    for (auto [name, length] : {std::pair{"--filter-length", &request.signal.filter_length},
                                {"--sinc2-length", &request.signal.sinc2_length}}) {
        signal_options.push_back(
            app.add_option(name, *length, help_of(name))->check(kDigits)->option_text(shown_of(name)));
    }
    signal_options.push_back(app.add_option("--order", request.signal.order, help_of("--order"))
                                 ->check(kDigits)
                                 ->check(CLI::IsMember({1, 2}).description(""))
                                 ->option_text(shown_of("--order")));
    osr_option = app.add_option("--osr", request.osr, help_of("--osr"))
                     ->check(kDigits)
                     ->check(CLI::Range(1, engine::SignalSettings::kMaxCycles / 2).description(""))
                     ->option_text(shown_of("--osr"));
    step_option = app.add_option("--step", step, help_of("--step"))
                      ->check(kDigits)
                      ->needs(mode_option(Mode::figure))
                      ->option_text(shown_of("--step"));
    cycle_option = app.add_option("--cycle", cycle, help_of("--cycle"))
                       ->check(kDigits)
                       ->needs(mode_option(Mode::figure))
                       ->excludes(step_option)
                       ->option_text(shown_of("--cycle"));
    // The settings go with the modes that convert; the screenshot converts Form1's own way.
    bits_option->excludes(mode_option(Mode::screenshot));
    bits_option->excludes(mode_option(Mode::signal_table));
    bits_option->excludes(mode_option(Mode::spectrum));
    cycles_option->excludes(mode_option(Mode::screenshot));
    for (Mode other : {Mode::screenshot, Mode::explain, Mode::lesson, Mode::handout, Mode::worksheet,
                       Mode::signal, Mode::figure}) {
        format_option->excludes(mode_option(other));
    }
    app.add_flag("--predict", request.predict, help_of("--predict"))
        ->needs(mode_option(Mode::lesson))
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    std::vector<std::string> languages(forms::spoken_languages().begin(), forms::spoken_languages().end());
    app.add_option("--lang", request.language, help_of("--lang"))
        ->check(CLI::IsMember(languages).description(""))
        ->option_text(shown_of("--lang"));
    app.set_help_flag("-h,--help", "show this help and exit");
    app.set_version_flag("--version", KELVASTO_VERSION, "show the version and exit")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

// A number as the signal options take it: plain decimal, sign and exponent allowed.
std::optional<double> number_of(const std::string& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// A fraction of the clock: a number, or a ratio of two such as 31/65536.
std::optional<double> fraction_of(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return number_of(text);
    const auto over = number_of(text.substr(0, slash));
    const auto under = number_of(text.substr(slash + 1));
    if (!over || !under || *under == 0) return std::nullopt;
    return *over / *under;
}

// --cycles in the range of its mode, in CLI::Range's words.
void require_cycles_within(int cycles, int least, int most) {
    if (cycles < least || cycles > most) {
        throw UsageError{"--cycles: Value " + std::to_string(cycles) + " not in range " +
                         std::to_string(least) + " to " + std::to_string(most)};
    }
}

// The signal modes' shape and settings, from the texts CLI11 read.
void read_signal(const Parser& parser, Request& request) {
    engine::SignalSettings& signal = request.signal;
    const char* mode = request.mode == Mode::spectrum ? "--spectrum"
                       : request.mode == Mode::signal ? "--signal"
                                                      : "--signal-table";
    const auto shape =
        request.texts.empty() ? engine::SignalShape::sine : engine::shape_named(request.texts.front());
    if (!shape) throw UsageError{std::string(mode) + " needs a SHAPE: constant, sine, triangle or step"};
    signal.shape = *shape;
    request.texts.clear();
    const struct {
        const char* name;
        const std::string& text;
        double& value;
        std::optional<double> (*read)(const std::string&);
        const char* needs;
    } numbers[] = {
        {"--amplitude", parser.amplitude, signal.amplitude, number_of, "a number A"},
        {"--offset", parser.offset, signal.offset, number_of, "a number B"},
        {"--frequency", parser.frequency, signal.frequency, fraction_of, "a fraction of the clock F"},
    };
    for (const auto& n : numbers) {
        if (n.text.empty()) continue;
        const auto value = n.read(unmark(n.text));
        if (!value)
            throw UsageError{std::string(n.name) + " needs " + n.needs + ", not '" + unmark(n.text) + "'"};
        n.value = *value;
    }
    if (parser.cycles_option->count() > 0) signal.cycles = request.settings.cycles;
    require_cycles_within(signal.cycles, engine::SignalSettings::kMinCycles,
                          engine::SignalSettings::kMaxCycles);
    try {
        signal.require_valid();
    } catch (const std::invalid_argument& error) {
        throw UsageError{error.what()};
    }
    if (request.mode == Mode::spectrum && signal.cycles % 2 != 0) {
        throw UsageError{"--spectrum needs an even number of cycles"};
    }
    const bool tone =
        signal.shape == engine::SignalShape::sine || signal.shape == engine::SignalShape::triangle;
    // The window says in words what the command line refuses.
    if (request.mode == Mode::signal) return;
    if (request.osr > 0 && !tone) throw UsageError{"--osr needs a tone: a sine or a triangle"};
    const auto length = static_cast<std::size_t>(signal.cycles);
    if (request.osr > 0 && !spectrum::tone_in_band(length, signal.tone_bin(), request.osr)) {
        throw UsageError{"--osr " + std::to_string(request.osr) + ": the tone at bin " +
                         std::to_string(signal.tone_bin()) + " does not lie within bins 4 to " +
                         std::to_string(spectrum::band_edge_bin(length, request.osr) - 1) + " of its band"};
    }
}

// --figure NAME FILE [TEXT] or --figure list, and its step or cycle within the settings.
void read_figure(const Parser& parser, Request& request) {
    const bool list = request.texts.front() == "list";
    if (list && request.texts.size() > 1) throw UsageError{"--figure list takes nothing more"};
    if (!list && (request.texts.size() < 2 || request.texts[1].empty()))
        throw UsageError{"--figure needs a NAME and a FILE"};
    const struct {
        const CLI::Option* option;
        int value;
        int most;
        std::optional<int>& place;
    } places[] = {{parser.step_option, parser.step, request.settings.bits, request.step},
                  {parser.cycle_option, parser.cycle, request.settings.cycles, request.cycle}};
    for (const auto& p : places) {
        if (p.option->count() == 0) continue;
        if (p.value < 1 || p.value > p.most) {
            throw UsageError{p.option->get_name() + ": Value " + std::to_string(p.value) +
                             " not in range 1 to " + std::to_string(p.most)};
        }
        p.place = p.value;
    }
}

Request read_command_line(const std::vector<std::string>& arguments) {
    Request request;
    Parser parser(request);
    std::vector<std::string> reversed = prepare_arguments(arguments);
    std::reverse(reversed.begin(), reversed.end());  // CLI11 takes them from the back
    try {
        parser.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        request.mode = Mode::help;
        return request;
    } catch (const CLI::CallForVersion&) {
        request.mode = Mode::version;
        return request;
    } catch (const CLI::ParseError& error) {
        throw UsageError{message_for(error)};
    }
    if (!parser.app.remaining().empty()) {
        throw UsageError{"unknown argument '" + unmark(parser.app.remaining().front()) + "'"};
    }

    const CLI::Option* mode_option = nullptr;
    for (const auto& [entry, option] : parser.modes) {
        if (option->count() == 0) continue;
        mode_option = option;
        request.mode = *entry->mode;
        for (const auto& value : option->results()) request.texts.push_back(unmark(value));
        // A lone optional text left out reads as one empty value.
        if (entry->min_values == 0 && request.texts == std::vector<std::string>{""}) request.texts.clear();
    }
    // CLI11 knows an option that needs all of some others, not one of them: the
    // settings without any mode are refused here.
    if (mode_option == nullptr) {
        for (const CLI::Option* setting : {parser.bits_option, parser.cycles_option, parser.format_option}) {
            if (setting->count() > 0) throw UsageError{setting->get_name() + " needs a mode"};
        }
    }
    if (parser.input_option->count() > 0) request.input = unmark(parser.input);
    const bool signal_mode =
        request.mode == Mode::signal_table || request.mode == Mode::spectrum || request.mode == Mode::signal;
    if (parser.osr_option->count() > 0 && request.mode != Mode::spectrum && request.mode != Mode::signal)
        throw UsageError{"--osr needs --spectrum or --signal"};
    if (signal_mode) {
        read_signal(parser, request);
    } else {
        for (const CLI::Option* setting : parser.signal_options) {
            if (setting->count() > 0)
                throw UsageError{setting->get_name() + " needs --signal-table, --spectrum or --signal"};
        }
        require_cycles_within(request.settings.cycles, Settings::kMinCycles, Settings::kMaxCycles);
    }

    if (request.mode == Mode::figure) read_figure(parser, request);
    // The modes that write a file take it as their first value.
    if (request.mode == Mode::screenshot || request.mode == Mode::handout ||
        request.mode == Mode::worksheet) {
        request.file = request.texts.front();
        request.texts.erase(request.texts.begin());
        if (request.file.empty()) throw UsageError{mode_option->get_name() + " needs a FILE"};
    }
    return request;
}

}  // namespace

Request parse_command_line(const std::vector<std::string>& arguments) {
    try {
        return read_command_line(arguments);
    } catch (const UsageError& error) {
        Request request;
        request.mode = Mode::usage_error;
        request.error = error.message;
        return request;
    }
}

std::string usage_text() {
    Request unused;
    return Parser(unused).app.help();
}

}  // namespace cli
