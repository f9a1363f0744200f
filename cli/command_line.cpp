// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "forms/printable_text.h"
#include "forms/utf8.h"
#include "language/ui_language.h"
#include "option_numbers.h"
#include "said.h"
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
    const char* needs;  // what its missing value is called in a message, to be said
    std::optional<Mode> mode;
    Values values;
    const char* shown;  // its values in --help
    const char* help;   // to be said
};

constexpr int kAny = -1;
// What a signal mode names its input's shape, given or not.
constexpr const char* kShape =
    KELVASTO_TRANSLATABLE("cli::options", "形 SHAPE (constant、sine、triangle、step のどれか)");

const OptionSpec kOptions[] = {
    {"--report", 1, kAny, KELVASTO_TRANSLATABLE("cli::options", "入力電圧の TEXT"), Mode::report,
     Values::texts, "TEXT...",
     KELVASTO_TRANSLATABLE(
         "cli::options",
         "入力 TEXT ごとに報告を書きます。'-' だけなら\n標準入力から 1 行に一つずつ TEXT を読みます")},
    {"--sweep", 3, 3, KELVASTO_TRANSLATABLE("cli::options", "FROM TO STEP の三つ"), Mode::sweep,
     Values::texts, "FROM TO STEP",
     KELVASTO_TRANSLATABLE("cli::options", "FROM から TO まで、10 進で STEP ずつ進む入力\nごとに 1 行")},
    {"--screenshot", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "ファイル FILE"), Mode::screenshot,
     Values::words, "FILE [--input TEXT]",
     KELVASTO_TRANSLATABLE(
         "cli::options",
         "1 回押したあとのウィンドウを PNG で保存します\n(TEXT がなければ入力 0.3)。ディスプレイは不要")},
    {"--explain", 0, 1, "", Mode::explain, Values::texts, "[TEXT]",
     KELVASTO_TRANSLATABLE("cli::options", "解説ウィンドウを開きます")},
    {"--lesson", 0, 1, "", Mode::lesson, Values::texts, "[TEXT] [--predict]",
     KELVASTO_TRANSLATABLE("cli::options", "解説ウィンドウを 1 ステップずつ開きます")},
    {"--handout", 1, kAny, KELVASTO_TRANSLATABLE("cli::options", "ファイル FILE"), Mode::handout,
     Values::texts, "FILE [TEXT...]",
     KELVASTO_TRANSLATABLE("cli::options", "教師用の配布資料を PDF で書きます")},
    {"--worksheet", 1, kAny, KELVASTO_TRANSLATABLE("cli::options", "ファイル FILE"), Mode::worksheet,
     Values::texts, "FILE [TEXT...]",
     KELVASTO_TRANSLATABLE("cli::options", "生徒用のワークシートを PDF で書きます")},
    {"--signal-table", 1, 1, kShape, Mode::signal_table, Values::words, "SHAPE",
     KELVASTO_TRANSLATABLE(
         "cli::options",
         "リセットから変調器の 1 サイクルごとに 1 行。\n入力の形 SHAPE は constant、sine、triangle、step")},
    {"--spectrum", 1, 1, kShape, Mode::spectrum, Values::words, "SHAPE",
     KELVASTO_TRANSLATABLE("cli::options", "同じ変調器のスペクトル。ビンごとに 1 行")},
    {"--signal", 0, 1, "", Mode::signal, Values::words, "[SHAPE]",
     KELVASTO_TRANSLATABLE("cli::options", "入力の形 SHAPE (sine) でウィンドウ「信号」を開きます")},
    {"--figure", 1, 3, KELVASTO_TRANSLATABLE("cli::options", "名前 NAME とファイル FILE"), Mode::figure,
     Values::texts, "NAME FILE [TEXT]",
     KELVASTO_TRANSLATABLE(
         "cli::options",
         "解説ウィンドウと「信号」の図を SVG か PNG で書きます。\n信号の図 (signal-…) の TEXT は形 SHAPE。\n"
         "名前は --figure list で一覧。ディスプレイは不要")},
    {"--input", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "入力電圧の TEXT"), std::nullopt, Values::texts,
     "TEXT", KELVASTO_TRANSLATABLE("cli::options", "--screenshot の入力電圧 (0.3)")},
    {"--bits", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 N"), std::nullopt, Values::number, "N",
     KELVASTO_TRANSLATABLE("cli::options", "逐次比較のビット数。1 から 16 (8)")},
    {"--cycles", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 M"), std::nullopt, Values::number, "M",
     KELVASTO_TRANSLATABLE(
         "cli::options",
         "デルタシグマのクロックサイクル数。1 から 4096\n(30)、信号では 64 から 65536 (65536)")},
    {"--amplitude", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 A"), std::nullopt, Values::texts, "A",
     KELVASTO_TRANSLATABLE("cli::options", "信号の振幅。0 から 1 (0.3)")},
    {"--offset", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 B"), std::nullopt, Values::texts, "B",
     KELVASTO_TRANSLATABLE("cli::options", "信号が上下する中心の値。-1 から 2 (0.5)")},
    {"--frequency", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "クロックに対する割合 F"), std::nullopt,
     Values::texts, "F",
     KELVASTO_TRANSLATABLE("cli::options",
                           "クロック 1 サイクルあたりの信号の周期数。0.01\nや 31/65536 の形で、0 より大きく "
                           "1/2 以下\n(31/65536)")},
    {"--order", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "1 か 2"), std::nullopt, Values::number, "1|2",
     KELVASTO_TRANSLATABLE("cli::options", "変調器の次数 (1)")},
    {"--filter-length", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 L"), std::nullopt, Values::number,
     "L", KELVASTO_TRANSLATABLE("cli::options", "信号の移動平均のビット数 L (64)")},
    {"--sinc2-length", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 L"), std::nullopt, Values::number, "L",
     KELVASTO_TRANSLATABLE("cli::options", "sinc² フィルタの二つの平均それぞれの長さ (64)")},
    {"--osr", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 R"), std::nullopt, Values::number, "R",
     KELVASTO_TRANSLATABLE("cli::options",
                           "--spectrum、--signal: オーバーサンプリング比 R\nでの帯域内 SQNR")},
    {"--format", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "text、csv、json のどれか"), std::nullopt,
     Values::words, "text|csv|json", KELVASTO_TRANSLATABLE("cli::options", "テキストモードの書き方 (text)")},
    {"--step", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 K"), std::nullopt, Values::number, "K",
     KELVASTO_TRANSLATABLE("cli::options", "--figure: ブロック図のステップ (最後)")},
    {"--cycle", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "数 K"), std::nullopt, Values::number, "K",
     KELVASTO_TRANSLATABLE("cli::options", "--figure: ブロック図のサイクル (最後)")},
    {"--predict", 0, 0, "", std::nullopt, Values::none, "",
     KELVASTO_TRANSLATABLE("cli::options", "--lesson: 生徒が各ビットを予想します")},
    {"--classroom", 0, 0, "", std::nullopt, Values::none, "",
     KELVASTO_TRANSLATABLE("cli::options",
                           "--explain、--lesson、--signal: この実行だけの授業用表示\n(大きな文字、太い線、"
                           "読みやすい数)。保存しません")},
    {"--from-last-bit", 0, 0, "", std::nullopt, Values::none, "",
     KELVASTO_TRANSLATABLE("cli::options",
                           "--handout、--worksheet: ΔΣ型をリセットからではなく、\nメインウィンドウと同じく"
                           "逐次比較のコードの\n最下位ビットから始めます")},
    {"--lang", 1, 1, KELVASTO_TRANSLATABLE("cli::options", "言語 ja か en"), std::nullopt, Values::words,
     "ja|en",
     KELVASTO_TRANSLATABLE("cli::options",
                           "この実行だけの言語。保存しません\n("
                           "なければ解説ウィンドウで選んだ言語、\nそれもなければデスクトップの言語)")},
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

// A whole number's text stays as typed: whole_number() reads it.
std::string prepared_value(const std::string& value, const OptionSpec* option, bool among_texts) {
    if (option != nullptr && option->values == Values::number) return value;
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
                throw UsageError{said(
                    KELVASTO_TRANSLATABLE("cli::usage", "%1 には %2 が要ります (オプション %3 ではなく)"),
                    {needing->name, said(needing->needs), argument.substr(0, argument.find('='))})};
            }
            --values_needed;
            prepared.push_back(prepared_value(argument, last, among_texts));
        } else if (looks_like_option) {
            const std::size_t equals = argument.find('=');
            const bool has_value = equals != std::string::npos;
            if (option != nullptr && option->max_values == 0 && has_value) {
                throw UsageError{
                    said(KELVASTO_TRANSLATABLE("cli::usage", "%1 は値をとりません"), {option->name})};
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

std::string given_twice(std::string_view name) {
    return said(KELVASTO_TRANSLATABLE("cli::usage", "%1 が 2 回以上あります"), {name});
}

std::string needs(std::string_view name, const char* what) {
    return said(KELVASTO_TRANSLATABLE("cli::usage", "%1 には %2 が要ります"), {name, said(what)});
}

// The one-line message for a CLI11 parse error: ours where the option is known.
std::string message_for(const CLI::ParseError& error) {
    std::string message = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        for (const auto& option : kOptions) {
            if (message.rfind(std::string(option.name) + ":", 0) != 0) continue;
            if (message.find(": At Most ") != std::string::npos) return given_twice(option.name);
            return needs(option.name, option.needs);
        }
    }
    // CLI11 words this "Could not convert: NAME = VALUE": digits past what a whole number holds.
    constexpr std::string_view kConvert = "Could not convert: ";
    if (const std::size_t equals = message.find(" = ");
        dynamic_cast<const CLI::ConversionError*>(&error) != nullptr && message.starts_with(kConvert) &&
        equals != std::string::npos) {
        return said(KELVASTO_TRANSLATABLE("cli::usage", "%1: 値 %2 を整数として読めません"),
                    {std::string_view(message).substr(kConvert.size(), equals - kConvert.size()),
                     forms::printable_excerpt(std::string_view(message).substr(equals + 3))});
    }
    // CLI11 words these as "NAME requires NAME" and "NAME excludes NAME".
    const bool needed = dynamic_cast<const CLI::RequiresError*>(&error) != nullptr;
    if (needed || dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        const std::size_t space = message.find(' '), last = message.rfind(' ');
        if (space != std::string::npos && last != space) {
            const std::string first = message.substr(0, space), second = message.substr(last + 1);
            return needed ? said(KELVASTO_TRANSLATABLE("cli::usage", "%1 は %2 と一緒に使います"),
                                 {first, second})
                          : said(KELVASTO_TRANSLATABLE("cli::usage", "%1 と %2 は一緒に使えません"),
                                 {first, second});
        }
    }
    std::ranges::replace(message, '\n', ' ');
    return message;
}

// A whole-number setting, read as every option reads a number and handed on as its
// plain digits, which CLI11 converts as decimal and any range check reads.
CLI::Validator whole_number(const char* name) {
    return CLI::Validator(
        [name](std::string& text) {
            const WholeNumber read = whole_number_of(text);
            using Reading = WholeNumber::Reading;
            if (read.reading == Reading::too_large) {
                throw UsageError{said(KELVASTO_TRANSLATABLE("cli::usage", "%1: 値 %2 を整数として読めません"),
                                      {name, forms::printable_excerpt(text)})};
            }
            if (read.reading == Reading::not_whole) {
                return said(KELVASTO_TRANSLATABLE("cli::usage", "値 %1 は整数ではありません"),
                            {forms::printable_excerpt(text)});
            }
            text = std::to_string(read.value);
            return std::string();
        },
        "");
}

std::string out_of_range(std::string_view value, int least, int most) {
    return said(KELVASTO_TRANSLATABLE("cli::usage", "値 %1 が %2 から %3 の範囲にありません"),
                {forms::printable_excerpt(value), std::to_string(least), std::to_string(most)});
}

// A whole number from least to most, checked after whole_number().
CLI::Validator within(int least, int most) {
    return CLI::Validator(
        [least, most](const std::string& text) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            const bool inside =
                error == std::errc() && end == text.data() + text.size() && value >= least && value <= most;
            return inside ? std::string() : out_of_range(text, least, most);
        },
        "");
}

// One of the given words, as typed.
CLI::Validator one_of(const std::vector<std::string>& words) {
    return CLI::Validator(
        [words](const std::string& text) {
            if (std::ranges::find(words, text) != words.end()) return std::string();
            std::string list;
            for (const auto& word : words) list += (list.empty() ? "" : ",") + word;
            return said(KELVASTO_TRANSLATABLE("cli::usage", "%1 は {%2} のどれでもありません"),
                        {forms::printable_excerpt(text), list});
        },
        "");
}

// The options a parser is built with: every one for the help, else those the
// arguments name and the modes these need. CLI11 checks each new option's names
// against every other one's, which for all of them is a quarter of a report's
// start; an option not named could only ever count zero.
class OptionChoice {
public:
    static OptionChoice every() { return OptionChoice(true); }
    static OptionChoice named_in(const std::vector<std::string>& arguments) {
        OptionChoice choice(false);
        for (const auto& argument : arguments) {
            if (!argument.starts_with("--") && argument != "-h") continue;
            if (const OptionSpec* option = find_option(argument)) choice.names_.push_back(option->name);
        }
        // The options that need a mode get it, to say that it is missing.
        for (const auto& [option, mode] : {std::pair{"--input", "--screenshot"},
                                           {"--step", "--figure"},
                                           {"--cycle", "--figure"},
                                           {"--predict", "--lesson"}}) {
            if (choice.has(option)) choice.names_.emplace_back(mode);
        }
        return choice;
    }
    bool has(std::string_view name) const { return all_ || std::ranges::find(names_, name) != names_.end(); }

private:
    explicit OptionChoice(bool all) : all_(all) {}
    bool all_;
    std::vector<std::string_view> names_;
};

// Whether an option was built and given.
bool given(const CLI::Option* option) { return option != nullptr && option->count() > 0; }

// The command line as CLI11 reads it, filling in the request.
struct Parser {
    CLI::App app{
        said(KELVASTO_TRANSLATABLE("cli::help",
                                   "逐次比較型の変換器と 1 次デルタシグマ変調器が、入力電圧 (フルスケール\n"
                                   "1.0 に対する割合) をビットに変える様子を示します。\n"
                                   "\n"
                                   "モードがなければウィンドウを開きます。")),
        "kelvasto"};
    std::vector<std::pair<const OptionSpec*, CLI::Option*>> modes;
    std::string input;
    // Each option as built, or null if the choice left it out.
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
    CLI::Option* from_last_bit_option = nullptr;
    int step = 0, cycle = 0;

    Parser(Request& request, const OptionChoice& choice);
    CLI::Option* mode_option(Mode mode) const {
        const auto found = std::ranges::find(modes, mode, [](const auto& m) { return *m.first->mode; });
        return found == modes.end() ? nullptr : found->second;
    }

private:
    // The parts of the command line, added in the order the help lists them.
    void describe();
    void add_modes(const OptionChoice& choice);
    void add_conversion_settings(Request& request, const OptionChoice& choice);
    void add_signal_settings(Request& request, const OptionChoice& choice);
    void add_figure_settings(const OptionChoice& choice);
    void exclude_settings_from_modes();
    void add_run_options(Request& request, const OptionChoice& choice);
    // A setting the choice holds, built as its row says; null if the choice left it out.
    template <class Value>
    CLI::Option* add_setting(const OptionChoice& choice, const char* name, Value& value) {
        if (!choice.has(name)) return nullptr;
        return app.add_option(name, value, said(find_option(name)->help))
            ->option_text(find_option(name)->shown);
    }
};

// One option excludes another, where both are built.
void exclude(CLI::Option* option, CLI::Option* other) {
    if (option != nullptr && other != nullptr) option->excludes(other);
}

// CLI11's help with the usage line first, as a command's help begins, and one
// empty line between the groups.
class HelpFormat : public CLI::Formatter {
public:
    HelpFormat() { column_width(30); }
    std::string make_description(const CLI::App*) const override { return {}; }
    std::string make_usage(const CLI::App* app, std::string) const override {
        return said(KELVASTO_TRANSLATABLE("cli::help", "使い方: kelvasto [MODE] [OPTION]...")) + "\n" +
               app->get_description() + "\n\n";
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

Parser::Parser(Request& request, const OptionChoice& choice) {
    describe();
    add_modes(choice);
    add_conversion_settings(request, choice);
    add_signal_settings(request, choice);
    add_figure_settings(choice);
    exclude_settings_from_modes();
    add_run_options(request, choice);
}

void Parser::describe() {
    app.formatter(std::make_shared<HelpFormat>());
    app.footer(
        said(KELVASTO_TRANSLATABLE("cli::help",
                                   "終了ステータス: 成功なら 0、ディスプレイを開けないかファイルか出力を\n"
                                   "書けなければ 1、TEXT が数でないか引数が誤っていれば 2。")));
    app.allow_extras();
    app.option_defaults()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->group(said(KELVASTO_TRANSLATABLE("cli::help", "オプション")));
}

void Parser::add_modes(const OptionChoice& choice) {
    for (const auto& mode : kOptions) {
        if (!mode.mode || !choice.has(mode.name)) continue;
        // Runs once for each time the option is given: a mode takes any number of
        // texts, so CLI11's own count of values cannot tell a repeat.
        auto once = [&mode, count = 0](const CLI::results_t&) mutable {
            if (++count > 1) throw UsageError{given_twice(mode.name)};
            return true;
        };
        CLI::Option* option = app.add_option(mode.name, CLI::callback_t(once), said(mode.help));
        option->expected(mode.min_values, mode.max_values);
        if (mode.max_values == kAny) option->allow_extra_args();
        option->trigger_on_parse()
            ->option_text(mode.shown)
            ->group(said(KELVASTO_TRANSLATABLE("cli::help", "モード")));
        for (const auto& other : modes) other.second->excludes(option);
        modes.emplace_back(&mode, option);
    }
}

void Parser::add_conversion_settings(Request& request, const OptionChoice& choice) {
    if ((input_option = add_setting(choice, "--input", input)) != nullptr)
        input_option->needs(mode_option(Mode::screenshot));
    if ((bits_option = add_setting(choice, "--bits", request.settings.bits)) != nullptr) {
        bits_option->transform(whole_number("--bits"))->check(within(Settings::kMinBits, Settings::kMaxBits));
    }
    // Its range depends on the mode, checked once that is known.
    if ((cycles_option = add_setting(choice, "--cycles", request.settings.cycles)) != nullptr)
        cycles_option->transform(whole_number("--cycles"));
    // A transform runs before those added earlier: the name is checked, then turned into its format.
    if ((format_option = add_setting(choice, "--format", request.format)) != nullptr) {
        const std::map<std::string, Format> formats{
            {"text", Format::text}, {"csv", Format::csv}, {"json", Format::json}};
        format_option->transform(CLI::Transformer(formats).description(""))
            ->transform(one_of({"text", "csv", "json"}));
    }
}

void Parser::add_signal_settings(Request& request, const OptionChoice& choice) {
    for (auto [name, text] :
         {std::pair{"--amplitude", &amplitude}, {"--offset", &offset}, {"--frequency", &frequency}}) {
        if (CLI::Option* option = add_setting(choice, name, *text)) signal_options.push_back(option);
    }
    for (auto [name, length] : {std::pair{"--filter-length", &request.signal.filter_length},
                                {"--sinc2-length", &request.signal.sinc2_length}}) {
        if (CLI::Option* option = add_setting(choice, name, *length))
            signal_options.push_back(option->transform(whole_number(name)));
    }
    if (CLI::Option* order = add_setting(choice, "--order", request.signal.order))
        signal_options.push_back(order->transform(whole_number("--order"))->check(one_of({"1", "2"})));
    if ((osr_option = add_setting(choice, "--osr", request.osr)) != nullptr) {
        osr_option->transform(whole_number("--osr"))
            ->check(within(1, engine::SignalSettings::kMaxCycles / 2));
    }
}

void Parser::add_figure_settings(const OptionChoice& choice) {
    if ((step_option = add_setting(choice, "--step", step)) != nullptr)
        step_option->transform(whole_number("--step"))->needs(mode_option(Mode::figure));
    if ((cycle_option = add_setting(choice, "--cycle", cycle)) != nullptr)
        cycle_option->transform(whole_number("--cycle"))->needs(mode_option(Mode::figure));
    exclude(cycle_option, step_option);
}

void Parser::exclude_settings_from_modes() {
    // The settings go with the modes that convert; the screenshot converts Form1's own way.
    exclude(bits_option, mode_option(Mode::screenshot));
    exclude(bits_option, mode_option(Mode::signal_table));
    exclude(bits_option, mode_option(Mode::spectrum));
    exclude(cycles_option, mode_option(Mode::screenshot));
    for (Mode other : {Mode::screenshot, Mode::explain, Mode::lesson, Mode::handout, Mode::worksheet,
                       Mode::signal, Mode::figure}) {
        exclude(format_option, mode_option(other));
    }
}

void Parser::add_run_options(Request& request, const OptionChoice& choice) {
    if (choice.has("--predict")) {
        app.add_flag("--predict", request.predict, said(find_option("--predict")->help))
            ->needs(mode_option(Mode::lesson))
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
    if (choice.has("--classroom")) {
        app.add_flag("--classroom", request.classroom, said(find_option("--classroom")->help))
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
    // Needs one of two modes, which CLI11 cannot say: checked once the mode is known.
    if (choice.has("--from-last-bit")) {
        from_last_bit_option =
            app.add_flag("--from-last-bit", request.from_last_bit, said(find_option("--from-last-bit")->help))
                ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
    if (CLI::Option* lang = add_setting(choice, "--lang", request.language)) {
        lang->check(one_of({language::spoken_languages().begin(), language::spoken_languages().end()}));
    }
    if (choice.has("--help")) {
        app.set_help_flag("-h,--help",
                          said(KELVASTO_TRANSLATABLE("cli::help", "このヘルプを表示して終了します")));
    }
    if (choice.has("--version")) {
        app.set_version_flag("--version", KELVASTO_VERSION,
                             said(KELVASTO_TRANSLATABLE("cli::help", "バージョンを表示して終了します")))
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    }
}

// --cycles in the range of its mode, in the words of the other ranges.
void require_cycles_within(int cycles, int least, int most) {
    if (cycles < least || cycles > most) {
        throw UsageError{"--cycles: " + out_of_range(std::to_string(cycles), least, most)};
    }
}

// A signal setting outside its range, in the words of the run.
std::string setting_out_of_range(engine::SignalSettings::Setting setting) {
    using Setting = engine::SignalSettings::Setting;
    switch (setting) {
        case Setting::amplitude:
            return said(KELVASTO_TRANSLATABLE("cli::usage", "振幅は 0 から 1 でなければなりません"));
        case Setting::offset:
            return said(KELVASTO_TRANSLATABLE("cli::usage", "中心の値は -1 から 2 でなければなりません"));
        case Setting::frequency:
            return said(KELVASTO_TRANSLATABLE(
                "cli::usage", "周波数は 0 より大きく、クロックの 1/2 以下でなければなりません"));
        case Setting::cycles:
            return said(KELVASTO_TRANSLATABLE("cli::usage", "サイクル数は %1 から %2 でなければなりません"),
                        {std::to_string(engine::SignalSettings::kMinCycles),
                         std::to_string(engine::SignalSettings::kMaxCycles)});
        case Setting::order:
            return said(KELVASTO_TRANSLATABLE("cli::usage", "次数は 1 か 2 でなければなりません"));
        case Setting::filter_length:
            return said(KELVASTO_TRANSLATABLE("cli::usage",
                                              "移動平均の長さは 1 からサイクル数まででなければなりません"));
        case Setting::sinc2_length: break;
    }
    return said(KELVASTO_TRANSLATABLE("cli::usage",
                                      "sinc² フィルタの長さは 1 からサイクル数まででなければなりません"));
}

// A figure of 信号: --figure signal-… FILE [SHAPE] takes the signal modes' settings.
bool names_signal_figure(const Request& request) {
    return request.mode == Mode::figure && request.texts.front().starts_with("signal-");
}

// The signal modes' shape and settings, from the texts CLI11 read.
void read_signal(const Parser& parser, Request& request) {
    engine::SignalSettings& signal = request.signal;
    const bool figure = request.mode == Mode::figure;
    const char* mode = figure                           ? "--figure"
                       : request.mode == Mode::spectrum ? "--spectrum"
                       : request.mode == Mode::signal   ? "--signal"
                                                        : "--signal-table";
    // The figure's NAME and FILE stay; its SHAPE comes third.
    const std::size_t at = figure ? 2 : 0;
    const auto shape =
        request.texts.size() <= at ? engine::SignalShape::sine : engine::shape_named(request.texts[at]);
    if (!shape) throw UsageError{needs(mode, kShape)};
    signal.shape = *shape;
    request.texts.resize(at);
    const struct {
        const char* name;
        const std::string& text;
        double& value;
        std::optional<double> (*read)(std::string_view);
    } numbers[] = {
        {"--amplitude", parser.amplitude, signal.amplitude, number_of},
        {"--offset", parser.offset, signal.offset, number_of},
        {"--frequency", parser.frequency, signal.frequency, fraction_of},
    };
    for (const auto& n : numbers) {
        if (!given(parser.app.get_option_no_throw(n.name))) continue;
        const auto value = n.read(unmark(n.text));
        if (!value)
            throw UsageError{
                said(KELVASTO_TRANSLATABLE("cli::usage", "%1 には %2 が要ります ('%3' ではなく)"),
                     {n.name, said(find_option(n.name)->needs), forms::printable_excerpt(unmark(n.text))})};
        n.value = *value;
    }
    if (given(parser.cycles_option)) signal.cycles = request.settings.cycles;
    require_cycles_within(signal.cycles, engine::SignalSettings::kMinCycles,
                          engine::SignalSettings::kMaxCycles);
    if (const auto wrong = signal.first_out_of_range()) throw UsageError{setting_out_of_range(*wrong)};
    // One rule for every front end: the record holds a whole number of periods. The
    // default is moved as quietly as the window moves it; a frequency given is told.
    if (const double whole = signal.whole_periods_frequency(); whole != signal.frequency) {
        signal.frequency = whole;
        if (given(parser.app.get_option_no_throw("--frequency"))) {
            request.notes.push_back(said(
                KELVASTO_TRANSLATABLE("cli::notes", "周波数は %1/%2 にします (%2 サイクルに整数個の周期)"),
                {std::to_string(signal.tone_bin()), std::to_string(signal.cycles)}));
        }
    }
    if (request.mode == Mode::spectrum && signal.cycles % 2 != 0) {
        throw UsageError{said(
            KELVASTO_TRANSLATABLE("cli::refusals", "--spectrum のサイクル数は偶数でなければなりません"))};
    }
    // The window, and its plots, say in words what the command line refuses.
    if (request.mode == Mode::signal || figure) return;
    // A constant has no power in any band to measure a ratio of.
    if (request.osr > 0 && signal.shape == engine::SignalShape::constant)
        throw UsageError{said(
            KELVASTO_TRANSLATABLE("cli::usage", "--osr には動く入力 (sine、triangle か step) が要ります"))};
    const auto length = static_cast<std::size_t>(signal.cycles);
    if (request.osr > 0 && !spectrum::band_holds(length, signal.lowest_bin(), request.osr)) {
        throw UsageError{said(
            KELVASTO_TRANSLATABLE(
                "cli::usage", "--osr %1: ビン %2 の最も低い周波数が帯域のビン 1 から %3 の中にありません"),
            {std::to_string(request.osr), std::to_string(signal.lowest_bin()),
             std::to_string(spectrum::band_edge_bin(length, request.osr) - 1)})};
    }
}

// A figure is written in the format its file's suffix names: 解説's as SVG or PNG,
// 信号's as CSV too. A name without a suffix is written as PNG.
void refuse_unwritable_suffix(const std::string& name, const std::string& file) {
    const std::string base = file.substr(file.find_last_of("/\\") + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string::npos || dot + 1 == base.size()) return;
    std::string suffix = base.substr(dot + 1);
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool signal = name.starts_with("signal-");
    if (suffix == "svg" || suffix == "png" || (signal && suffix == "csv")) return;
    throw UsageError{
        signal
            ? said(KELVASTO_TRANSLATABLE(
                       "cli::usage",
                       "--figure %1 は .svg、.png か .csv のファイルにだけ書けます ('%2' ではなく)"),
                   {name, file})
            : said(KELVASTO_TRANSLATABLE(
                       "cli::usage", "--figure %1 は .svg か .png のファイルにだけ書けます ('%2' ではなく)"),
                   {name, file})};
}

// --figure NAME FILE [TEXT] or --figure list, and its step or cycle within the settings.
void read_figure(const Parser& parser, Request& request) {
    const bool list = request.texts.front() == "list";
    if (list && request.texts.size() > 1)
        throw UsageError{said(KELVASTO_TRANSLATABLE("cli::usage", "--figure list のあとには何もとりません"))};
    if (!list && (request.texts.size() < 2 || request.texts[1].empty()))
        throw UsageError{needs("--figure", find_option("--figure")->needs)};
    if (!list) refuse_unwritable_suffix(request.texts[0], request.texts[1]);
    const struct {
        const CLI::Option* option;
        int value;
        int most;
        std::optional<int>& place;
    } places[] = {{parser.step_option, parser.step, request.settings.bits, request.step},
                  {parser.cycle_option, parser.cycle, request.settings.cycles, request.cycle}};
    for (const auto& p : places) {
        if (!given(p.option)) continue;
        if (p.value < 1 || p.value > p.most) {
            throw UsageError{p.option->get_name() + ": " + out_of_range(std::to_string(p.value), 1, p.most)};
        }
        p.place = p.value;
    }
}

// The toolkit names files in UTF-8: a name that is not would be written as another.
void require_well_formed_name(const std::string& name) {
    if (!forms::is_well_formed(name)) {
        throw UsageError{
            said(KELVASTO_TRANSLATABLE("cli::usage", "ファイル名 %1 は正しい UTF-8 ではありません"),
                 {forms::printable_name(name)})};
    }
}

Request read_command_line(const std::vector<std::string>& arguments) {
    Request request;
    Parser parser(request, OptionChoice::named_in(arguments));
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
        throw UsageError{said(KELVASTO_TRANSLATABLE("cli::usage", "未知の引数 '%1'"),
                              {forms::printable_excerpt(unmark(parser.app.remaining().front()))})};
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
            if (given(setting))
                throw UsageError{said(KELVASTO_TRANSLATABLE("cli::usage", "%1 にはモードが要ります"),
                                      {setting->get_name()})};
        }
    }
    if (request.classroom && request.mode != Mode::explain && request.mode != Mode::lesson &&
        request.mode != Mode::signal)
        throw UsageError{said(KELVASTO_TRANSLATABLE(
            "cli::usage", "--classroom には --explain、--lesson か --signal が要ります"))};
    if (given(parser.input_option)) request.input = unmark(parser.input);
    const bool signal_mode = request.mode == Mode::signal_table || request.mode == Mode::spectrum ||
                             request.mode == Mode::signal || names_signal_figure(request);
    if (given(parser.osr_option) && request.mode != Mode::spectrum && request.mode != Mode::signal &&
        !names_signal_figure(request))
        throw UsageError{
            said(KELVASTO_TRANSLATABLE("cli::usage", "--osr には --spectrum か --signal が要ります"))};
    if (signal_mode) {
        read_signal(parser, request);
    } else {
        for (const CLI::Option* setting : parser.signal_options) {
            if (setting->count() > 0)
                throw UsageError{said(
                    KELVASTO_TRANSLATABLE(
                        "cli::usage",
                        "%1 には --signal-table、--spectrum、--signal、--figure signal-… のどれかが要ります"),
                    {setting->get_name()})};
        }
        require_cycles_within(request.settings.cycles, Settings::kMinCycles, Settings::kMaxCycles);
    }

    if (request.mode == Mode::figure) read_figure(parser, request);
    if (given(parser.from_last_bit_option) && request.mode != Mode::handout &&
        request.mode != Mode::worksheet)
        throw UsageError{said(
            KELVASTO_TRANSLATABLE("cli::usage", "--from-last-bit には --handout か --worksheet が要ります"))};
    // The modes that write a file take it as their first value.
    if (request.mode == Mode::screenshot || request.mode == Mode::handout ||
        request.mode == Mode::worksheet) {
        request.file = request.texts.front();
        request.texts.erase(request.texts.begin());
        if (request.file.empty())
            throw UsageError{needs(mode_option->get_name(), find_option(mode_option->get_name())->needs)};
    }
    require_well_formed_name(request.mode == Mode::figure && request.texts.size() > 1 ? request.texts[1]
                                                                                      : request.file);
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
    return Parser(unused, OptionChoice::every()).app.help();
}

}  // namespace cli
