// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's one binding to the cores: Form1's layout and report, the
// explanation's content, the lesson, the handout's and worksheet's content, 信号's
// analysis and plots, and the catalogues' texts, each handed to the page as JSON.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/conversion_report.h"
#include "engine/conversion_trace.h"
#include "engine/successive_approximation.h"
#include "explain/block_diagram_content.h"
#include "explain/cell_digits.h"
#include "explain/chart_captions.h"
#include "explain/decimal_text.h"
#include "explain/explanation_tables.h"
#include "explain/message.h"
#include "explain/plot_windows.h"
#include "explain/resolution_content.h"
#include "explain/result_lines.h"
#include "explain/section_texts.h"
#include "forms/number_text.h"
#include "forms/printed_lines.h"
#include "forms/printing_surface.h"
#include "forms/refusal_words.h"
#include "forms/text_surface.h"
#include "handout/converted_input.h"
#include "handout/document_parts.h"
#include "handout/handout_content.h"
#include "handout/worksheet_content.h"
#include "language/said_table.h"
#include "language/translatable.h"
#include "language/ui_language.h"
#include "lesson/lesson_plan.h"
#include "lesson/lesson_state.h"
#include "oversampling/plot_series.h"
#include "oversampling/plot_tables.h"
#include "oversampling/signal_analysis.h"
#include "oversampling/signal_sentences.h"
#include "window/form1_settings.h"

// The page measures a text in Form1's font, in twips, as the desktop's font metrics do.
EM_JS(double, form1_text_width, (const char* text, int size),
      { return Module.form1TextWidth(UTF8ToString(text, size)); });
EM_JS(double, form1_line_height, (), { return Module.form1LineHeight(); });

namespace {

using nlohmann::json;

// The words the page itself shows beside the desktop's own: marked here so that the
// catalogues hold them and the page asks for them by context and source.
[[maybe_unused]] constexpr const char* kPageWords[] = {
    KELVASTO_TRANSLATABLE("web::page", "解説を開く"),
    KELVASTO_TRANSLATABLE("web::page", "信号を開く"),
    KELVASTO_TRANSLATABLE("web::page", "レッスンを開く"),
    KELVASTO_TRANSLATABLE("web::page", "提出用の結果"),
    KELVASTO_TRANSLATABLE("web::page", "結果をコピー"),
    KELVASTO_TRANSLATABLE("web::page", "結果を印刷"),
    KELVASTO_TRANSLATABLE("web::page", "結果をコピーしました。"),
    KELVASTO_TRANSLATABLE("web::page", "印刷"),
    KELVASTO_TRANSLATABLE("web::page", "印刷するもの"),
    KELVASTO_TRANSLATABLE("web::page", "ワークシートと解答"),
    KELVASTO_TRANSLATABLE("web::page", "配布資料"),
    KELVASTO_TRANSLATABLE("web::page", "印刷…"),
    KELVASTO_TRANSLATABLE("web::page", "メイン画面に戻る"),
    KELVASTO_TRANSLATABLE("web::page", "レポートをコピー"),
    KELVASTO_TRANSLATABLE("web::page", "レポートをコピーしました。"),
    KELVASTO_TRANSLATABLE("web::page", "コピーできませんでした。表示された文字を選んでコピーしてください。"),
    KELVASTO_TRANSLATABLE("web::page", "%1の表をコピーしました。"),
    KELVASTO_TRANSLATABLE("web::page", "メイン画面"),
    KELVASTO_TRANSLATABLE("web::page", "A-D変換のレポート"),
};

// ---- the catalogues' texts -------------------------------------------------

std::string g_language = "ja";

std::string_view translated(std::string_view language, std::string_view context, std::string_view source) {
    for (const language::ContextCatalogue& catalogue : language::context_catalogues()) {
        if (catalogue.language != language) continue;
        const auto found = std::lower_bound(
            catalogue.entries.begin(), catalogue.entries.end(), std::pair(context, source),
            [](const language::ContextEntry& entry,
               const std::pair<std::string_view, std::string_view>& key) {
                return entry.context != key.first ? entry.context < key.first : entry.source < key.second;
            });
        if (found != catalogue.entries.end() && found->context == context && found->source == source)
            return found->text;
    }
    return source;
}

std::string pattern_in_language(const explain::Message& marked) {
    return std::string(translated(g_language, marked.context, marked.source));
}

std::string text_of(const explain::Message& message) {
    return explain::rendered(message, pattern_in_language);
}

// A cell as the desktop's table shows it: long exact decimals cut unless every
// digit is asked for, long codes grouped in fours.
bool g_all_digits = false;
std::string shown_verbatim(const explain::Message& verbatim) {
    return explain::shown_digits(verbatim, g_all_digits);
}
std::string cell_of(const explain::Message& message) {
    return explain::rendered(message, pattern_in_language, shown_verbatim);
}

std::string translate(const std::string& language, const std::string& context, const std::string& source) {
    return std::string(translated(language, context, source));
}

std::string spoken_languages() {
    json languages = json::array();
    for (const std::string_view code : language::spoken_languages()) languages.push_back(code);
    return languages.dump();
}

// The desktop's rule: the remembered choice, else the first of the user's languages
// that Kelvasto speaks, else English; Japanese where none is given.
std::string chosen_language(const std::string& setting, const std::string& ui_languages) {
    language::LanguageSources sources;
    if (!setting.empty()) sources.setting = setting;
    for (const auto& tag : json::parse(ui_languages)) sources.ui_languages.push_back(tag.get<std::string>());
    return language::chosen_language(sources, "ja");
}

// ---- Form1 ---------------------------------------------------------------

std::string form1_layout() {
    const forms::FormSettings& form = window::form1_settings();
    json controls = json::array();
    for (const forms::ControlSettings& control : form.controls) {
        const char* kinds[] = {"text_box", "push_button", "label"};
        json entry{{"name", control.name},       {"kind", kinds[static_cast<int>(control.kind)]},
                   {"left", control.left},       {"top", control.top},
                   {"width", control.width},     {"height", control.height},
                   {"caption", control.caption}, {"tab", control.tab_index}};
        if (control.index) entry["index"] = *control.index;
        if (control.font)
            entry["font"] = {{"points", control.font->points}, {"weight", control.font->weight}};
        controls.push_back(std::move(entry));
    }
    return json{{"caption", form.caption},
                {"width", form.width},
                {"height", form.height},
                {"font", {{"points", form.font.points}, {"weight", form.font.weight}}},
                {"text", forms::number_text(0.3)},
                {"controls", controls}}
        .dump();
}

// The report as the page draws it: Form1's surface, measured in the page's font.
class PageSurface : public forms::PrintingSurface {
public:
    std::vector<forms::PrintedRun> runs;

protected:
    float line_height() const override { return static_cast<float>(form1_line_height()); }
    float draw_text(float x, float y, forms::Rgb colour, std::string_view text) override {
        runs.push_back({x, y, colour, std::string(text)});
        return static_cast<float>(form1_text_width(text.data(), static_cast<int>(text.size())));
    }
    void erase() override { runs.clear(); }
};

std::string colour_of(forms::Rgb colour) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += kHex[part >> 4];
        text += kHex[part & 15];
    }
    return text;
}

// The report as --report writes it, one line a row.
std::string report_lines(const std::string& text) {
    forms::TextSurface surface;
    engine::run_conversion_report(surface, text);
    std::string lines;
    for (const forms::PrintedLine& line : surface.lines()) {
        for (const forms::PrintedRun& run : line.runs) lines += run.text;
        lines += '\n';
    }
    return lines;
}

// One press of A-D変換: the printed items, the report's text, or the desktop's
// message for a refused text, in Japanese as the main window says it.
std::string press(const std::string& text) {
    PageSurface surface;
    try {
        engine::run_conversion_report(surface, text);
    } catch (const engine::InputError& error) {
        const forms::RefusalWords message = forms::refusal_message_words(error.text());
        const forms::RefusalWords reason = forms::refusal_reason_words(error.refusal());
        return json{{"ok", false},
                    {"message", explain::substitute(message.source,
                                                    {message.argument,
                                                     explain::substitute(reason.source, {reason.argument})})}}
            .dump(-1, ' ', false, json::error_handler_t::replace);
    }
    json runs = json::array();
    for (const forms::PrintedRun& run : surface.runs)
        runs.push_back({{"x", run.x}, {"y", run.y}, {"colour", colour_of(run.colour)}, {"text", run.text}});
    return json{{"ok", true}, {"runs", runs}, {"report", report_lines(text)}}.dump();
}

// ---- 解説 ------------------------------------------------------------------

// The conversion 解説 shows, kept for the rows the page asks for as they scroll
// into view: a table of 4,096 cycles is written a screenful at a time.
struct Shown {
    engine::ConversionTrace trace;
    std::vector<explain::RunningAverage> averages;
};
Shown g_shown;

json headers_of(const std::vector<explain::Message>& headers, std::size_t rows) {
    json texts = json::array();
    for (const explain::Message& header : headers) texts.push_back(text_of(header));
    return {{"headers", texts}, {"rows", rows}};
}

json cells_of(const std::vector<explain::Message>& row) {
    json cells = json::array();
    for (const explain::Message& cell : row) cells.push_back(cell_of(cell));
    return cells;
}

// Rows first to first + count - 1 of one table of the conversion shown last, as the
// table shows them: "sar", "delta_sigma" or "comparison".
std::string table_rows(const std::string& which, int first, int count) {
    const engine::ConversionTrace& trace = g_shown.trace;
    json rows = json::array();
    if (which == "comparison") {
        for (const auto& row : explain::comparison_table(trace).rows) rows.push_back(cells_of(row));
        return rows.dump();
    }
    const int size = static_cast<int>(which == "sar" ? trace.steps.size() : trace.cycles.size());
    for (int i = std::max(first, 0); i < std::min(first + count, size); ++i) {
        rows.push_back(cells_of(
            which == "sar"
                ? explain::sar_row(trace, i)
                : explain::delta_sigma_row(trace, g_shown.averages[static_cast<std::size_t>(i)], i)));
    }
    return rows.dump();
}

// The table as the desktop copies it: tab-separated, every digit, a line feed a row.
std::string tsv_of(const explain::Table& table) {
    auto cell = [](const explain::Message& message) {
        std::string text = text_of(message);
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        return text;
    };
    std::string text;
    auto line = [&](const std::vector<explain::Message>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "\t" : "") + cell(cells[i]);
        text += '\n';
    };
    line(table.headers);
    for (const auto& row : table.rows) line(row);
    return text;
}

json captions_of(const explain::ChartCaptions& captions) {
    return {
        {"title", text_of(captions.title)}, {"x", text_of(captions.x_axis)}, {"y", text_of(captions.y_axis)}};
}

json sar_plot(const engine::ConversionTrace& trace) {
    json thresholds = json::array();
    for (const engine::SarStep& step : trace.steps) thresholds.push_back(step.threshold);
    const double lsb = engine::code_fraction(1, trace.settings.bits);
    const double low = engine::code_fraction(trace.final_code, trace.settings.bits);
    const explain::StepZoom zoom = explain::step_zoom(trace, static_cast<int>(trace.steps.size()));
    return {{"captions", captions_of(explain::sar_staircase_captions())},
            {"summary",
             text_of(explain::sar_staircase_summary(trace, static_cast<int>(trace.steps.size()), true))},
            {"thresholds", thresholds},
            {"input", trace.input_voltage},
            {"interval", {low, low + lsb}},
            {"zoom",
             {{"first", zoom.first_step},
              {"last", zoom.last_step},
              {"low", engine::code_fraction(zoom.low_code, trace.settings.bits)},
              {"high", engine::code_fraction(zoom.low_code + zoom.codes, trace.settings.bits)}}}};
}

json delta_sigma_plot(const engine::ConversionTrace& trace,
                      const std::vector<explain::RunningAverage>& averages) {
    std::vector<float> integrator;
    std::vector<int> bits;
    std::vector<double> average;
    integrator.push_back(trace.cycles.empty() ? 0.0f : trace.cycles.front().integrator_before);
    for (std::size_t i = 0; i < trace.cycles.size(); ++i) {
        integrator.push_back(trace.cycles[i].integrator_after);
        bits.push_back(trace.cycles[i].bit ? 1 : 0);
        average.push_back(averages[i].average);
    }
    return {{"captions", captions_of(explain::delta_sigma_captions())},
            {"summary", text_of(explain::delta_sigma_summary(trace, trace.settings.cycles))},
            {"integrator", integrator},
            {"bits", bits},
            {"average", average},
            {"input", trace.input_voltage},
            {"window", explain::kCycleWindowWidth}};
}

// The staircase and its error in LSB in the codes around the input: each code's
// input range [c, c + 1) held at the converter's code for its left end.
json transfer_plot(const engine::ConversionTrace& trace) {
    const explain::CodeWindow window = explain::transfer_window(trace);
    const int bits = trace.settings.bits;
    const double lsb = std::ldexp(1.0, bits);
    json staircase = json::array(), error = json::array();
    for (std::uint32_t code = window.first_code; code < window.first_code + window.codes; ++code) {
        const auto level = static_cast<double>(
            engine::converted_code(static_cast<float>(engine::code_fraction(code, bits)), bits));
        for (const double left_or_right : {0.0, 1.0}) {
            const double at = code + left_or_right;
            staircase.push_back({at, level});
            error.push_back({at, explain::error_in_lsb(level / lsb, at / lsb, bits)});
        }
    }
    const double input = std::clamp(static_cast<double>(trace.input_voltage), 0.0, 1.0);
    json page{{"captions", captions_of(explain::transfer_curve_captions())},
              {"summary", text_of(explain::transfer_curve_summary(trace, true))},
              {"low", window.first_code},
              {"high", window.first_code + window.codes},
              {"staircase", staircase},
              {"error", error},
              {"marker", {input * lsb, static_cast<double>(trace.final_code)}}};
    // Outside full scale the error runs off the plot; the tables give it.
    if (input == static_cast<double>(trace.input_voltage))
        page["marker_error"] = {
            input * lsb, explain::error_in_lsb(engine::code_fraction(trace.final_code, bits), input, bits)};
    return page;
}

// Where each error is drawn, and which are errors of exactly 0, drawn at kZeroErrorLevel.
json points_of(const std::vector<explain::ErrorPoint>& points) {
    std::vector<int> times, zeros;
    std::vector<double> drawn;
    for (const explain::ErrorPoint& p : points) {
        times.push_back(p.time);
        drawn.push_back(p.drawn);
        if (p.zero) zeros.push_back(p.time);
    }
    return {{"time", times}, {"drawn", drawn}, {"zeros", zeros}};
}

// How fast each converter's error falls on this input, as 解説 and the handout plot it.
json resolution_errors(const engine::ConversionTrace& trace) {
    const explain::Resolution errors = explain::resolution(trace);
    std::vector<double> sar_envelope, delta_sigma_envelope;
    for (int k = 1; k <= trace.settings.bits; ++k) sar_envelope.push_back(explain::sar_envelope(k));
    for (int m = 1; m <= trace.settings.cycles; ++m)
        delta_sigma_envelope.push_back(explain::delta_sigma_envelope(m));
    return {{"sar", points_of(errors.sar)},
            {"delta_sigma", points_of(errors.delta_sigma)},
            {"sar_envelope", sar_envelope},
            {"delta_sigma_envelope", delta_sigma_envelope},
            {"zero_level", explain::kZeroErrorLevel},
            {"sentence", text_of(explain::resolution_sentence(trace, errors))}};
}

json resolution_plot(const engine::ConversionTrace& trace) {
    // The worst case is over every input k/1024, so a new input keeps it.
    static engine::ConverterSettings worst_settings{0, 0};
    static std::vector<explain::ErrorPoint> worst;
    if (worst_settings != trace.settings) {
        worst = explain::worst_delta_sigma_errors(trace.settings);
        worst_settings = trace.settings;
    }
    json plot = resolution_errors(trace);
    plot["worst"] = points_of(worst);
    plot["worst_sentence"] = text_of(explain::worst_case_sentence(worst));
    return plot;
}

json optional_text(const std::optional<explain::Message>& message) {
    return message ? json(cell_of(*message)) : json(nullptr);
}

json sar_diagram_json(const explain::SarDiagram& d) {
    json sentences = json::array();
    for (const explain::Message& sentence : d.sentences) sentences.push_back(text_of(sentence));
    return {{"step", d.step},
            {"bits", d.bits},
            {"input", cell_of(d.input)},
            {"held", cell_of(d.held)},
            {"threshold", optional_text(d.threshold)},
            {"decision", d.decision ? json(*d.decision) : json(nullptr)},
            {"trial_register", cell_of(d.trial_register)},
            {"trial_bit", d.trial_bit},
            {"register_after", optional_text(d.register_after)},
            {"sentences", sentences}};
}

json delta_sigma_diagram_json(const explain::DeltaSigmaDiagram& d) {
    json sentences = json::array();
    for (const explain::Message& sentence : d.sentences) sentences.push_back(text_of(sentence));
    return {{"cycle", d.cycle},
            {"input", cell_of(d.input)},
            {"feedback", cell_of(d.feedback)},
            {"difference", cell_of(d.difference)},
            {"before", cell_of(d.integrator_before)},
            {"after", optional_text(d.integrator_after)},
            {"bit", d.bit ? json(*d.bit) : json(nullptr)},
            {"next_feedback", optional_text(d.next_feedback)},
            {"sentences", sentences}};
}

// The block diagrams at one place of the slider, which walks the steps, then the
// cycles, as the desktop's does.
std::string diagrams(const std::string& text, int bits, int cycles, const std::string& language,
                     bool all_digits, int at) {
    g_language = language;
    g_all_digits = all_digits;
    const forms::SingleFromText input = forms::text_to_single(text);
    if (!input.ok) return "null";
    const engine::ConversionTrace trace = engine::trace_conversion(input.value, {bits, cycles});
    const int steps = static_cast<int>(trace.steps.size());
    at = std::clamp(at, 0, steps + cycles - 1);
    return json{{"sar", sar_diagram_json(explain::sar_diagram(trace, std::min(at, steps - 1),
                                                              explain::DiagramHiding::none))},
                {"delta_sigma", delta_sigma_diagram_json(explain::delta_sigma_diagram(
                                    trace, std::max(at - steps, 0), explain::DiagramHiding::none))}}
        .dump();
}

// Everything 解説 shows for one input, word length and number of cycles, in the
// language asked for, but the tables' rows (table_rows); every digit in the tables
// when all_digits.
std::string explanation(const std::string& text, int bits, int cycles, const std::string& language,
                        bool all_digits) {
    g_language = language;
    g_all_digits = all_digits;
    json page{{"introductions",
               {{"input", text_of(explain::input_introduction())},
                {"sar", text_of(explain::sar_introduction())},
                {"delta_sigma", text_of(explain::delta_sigma_introduction())},
                {"comparison", text_of(explain::comparison_introduction())}}}};
    const forms::SingleFromText input = forms::text_to_single(text);
    if (!input.ok) {
        const forms::RefusalWords reason = forms::refusal_reason_words(input.refusal);
        page["refusal"] = explain::substitute(
            std::string(translated(language, reason.context, reason.source)), {reason.argument});
        return page.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    g_shown.trace = engine::trace_conversion(input.value, {bits, cycles});
    g_shown.averages = explain::running_averages(g_shown.trace);
    const engine::ConversionTrace& trace = g_shown.trace;
    page["exact_value"] = explain::exact_decimal(input.value);
    page["bit_pattern"] = explain::bit_pattern(input.value);
    page["sar"] = {{"table", headers_of(explain::sar_headers(), trace.steps.size())},
                   {"result", text_of(explain::final_code_line(trace))},
                   {"note", text_of(explain::last_step_note(trace))},
                   {"plot", sar_plot(trace)}};
    page["delta_sigma"] = {{"table", headers_of(explain::delta_sigma_headers(), trace.cycles.size())},
                           {"result", text_of(explain::bit_stream_line(trace))},
                           {"note", text_of(explain::first_feedback_note(trace))},
                           {"reset_stream", text_of(explain::reset_stream_line(trace))},
                           {"plot", delta_sigma_plot(trace, g_shown.averages)}};
    page["comparison"] = {
        {"table", headers_of(explain::comparison_headers(), explain::comparison_table(trace).rows.size())},
        {"result", text_of(explain::comparison_line(trace))},
        {"plot", transfer_plot(trace)}};
    page["resolution"] = resolution_plot(trace);
    return page.dump();
}

// The table as the desktop saves it as CSV, but for the byte-order mark the page puts
// before it: a cell quoted where it holds a comma, a quote or a line break, CR LF a row.
std::string csv_of(const explain::Table& table) {
    auto cell = [](const explain::Message& message) {
        std::string text = text_of(message);
        if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
        std::string quoted = "\"";
        for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + '"';
    };
    std::string text;
    auto line = [&](const std::vector<explain::Message>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "," : "") + cell(cells[i]);
        text += "\r\n";
    };
    line(table.headers);
    for (const auto& row : table.rows) line(row);
    return text;
}

// One table of 解説 as its copy gives it ("tsv") or its Save writes it ("csv"): "sar",
// "delta_sigma" or "comparison".
std::string table_copy(const std::string& text, int bits, int cycles, const std::string& language,
                       const std::string& which, const std::string& format) {
    g_language = language;
    const forms::SingleFromText input = forms::text_to_single(text);
    if (!input.ok) return {};
    const engine::ConversionTrace trace = engine::trace_conversion(input.value, {bits, cycles});
    const explain::Table table = which == "sar"           ? explain::sar_table(trace)
                                 : which == "delta_sigma" ? explain::delta_sigma_table(trace)
                                                          : explain::comparison_table(trace);
    return format == "csv" ? csv_of(table) : tsv_of(table);
}

// ---- the lesson --------------------------------------------------------------

std::optional<lesson::LessonState> g_lesson;
bool g_reading = false;

std::string short_form(const explain::Message& verbatim) { return explain::shown_digits(verbatim, false); }
std::string reading_or_short(const explain::Message& verbatim) {
    return verbatim.reading.empty() ? short_form(verbatim) : verbatim.reading;
}

// A lesson's words as the desktop's lesson writes them; in 授業用表示 each number as read.
std::string lesson_text(const explain::Message& message) {
    return explain::rendered(message, pattern_in_language, g_reading ? reading_or_short : short_form);
}

std::string lesson_view() {
    if (!g_lesson) return "null";
    const lesson::LessonState& l = *g_lesson;
    const std::optional<bool> verdict = l.shown_verdict();
    return json{{"shown", l.shown()},
                {"total", l.total()},
                {"finished", l.finished()},
                {"predicting", l.predicting()},
                {"awaiting_threshold", l.awaiting_threshold()},
                {"awaiting_answer", l.awaiting_answer()},
                {"sentence", lesson_text(l.shown_text())},
                {"verdict", verdict ? json(*verdict) : json(nullptr)},
                {"question", lesson_text(l.question_text())},
                {"score", lesson_text(l.score_text())},
                {"answered", l.answered()},
                {"correct", l.correct()},
                {"summary", lesson_text(l.summary_text())}}
        .dump();
}

// A new lesson on the text, from reset as the desktop's lesson starts; null for a
// text that reads as no number.
std::string lesson_start(const std::string& text, int bits, int cycles, int asked, bool predict, bool harder,
                         const std::string& language) {
    g_language = language;
    const forms::SingleFromText input = forms::text_to_single(text);
    if (!input.ok) {
        g_lesson.reset();
        return "null";
    }
    const engine::ConversionTrace trace =
        engine::trace_conversion(input.value, {bits, cycles}, engine::StreamStart::reset);
    g_lesson.emplace(lesson::make_lesson_plan(trace, asked), predict, harder);
    return lesson_view();
}

// One act of the student's: "next", "back", "one", "zero", "threshold" (typed), "level"
// (typed "1" for the harder level), "reading" (typed "1" for 授業用表示), "words"
// (the page's language changed), as the desktop's lesson takes them.
std::string lesson_act(const std::string& act, const std::string& typed, const std::string& language) {
    g_language = language;
    if (!g_lesson) return "null";
    bool done = true;
    if (act == "next")
        done = g_lesson->next();
    else if (act == "back")
        done = g_lesson->back();
    else if (act == "one" || act == "zero")
        done = !g_lesson->awaiting_threshold() && g_lesson->answer(act == "one");
    else if (act == "threshold")
        done = g_lesson->answer_threshold(typed).has_value();
    else if (act == "level")
        g_lesson->keep_threshold_back(typed == "1");
    else if (act == "reading")
        g_reading = typed == "1";
    json view = json::parse(lesson_view());
    view["done"] = done;
    return view.dump();
}

// ---- the handout and the worksheet -------------------------------------------

json texts_of(const std::vector<explain::Message>& messages) {
    json texts = json::array();
    for (const explain::Message& message : messages) texts.push_back(text_of(message));
    return texts;
}

json table_of(const explain::Table& table) {
    json rows = json::array();
    for (const auto& row : table.rows) rows.push_back(texts_of(row));
    return {{"headers", texts_of(table.headers)}, {"rows", rows}};
}

// A part of a document as the page lays it out, the plots with the data 解説 draws
// them from, for the input's conversion.
struct PartJson {
    const engine::ConversionTrace& trace;

    json operator()(const handout::Heading& p) const {
        return {{"kind", "heading"},
                {"title", text_of(p.title)},
                {"settings", text_of(p.settings)},
                {"start", text_of(p.start)}};
    }
    json operator()(const handout::WindowAndEstimates& p) const {
        return {{"kind", "estimates"},
                {"window_shown", p.window_shown},
                {"caption", text_of(p.caption)},
                {"table", table_of(p.estimates)}};
    }
    json operator()(const handout::TableSection& p) const {
        return {{"kind", "table"},
                {"caption", text_of(p.caption)},
                {"table", table_of(p.table)},
                {"blank_columns", p.blank_columns},
                {"write_in", p.rows_to_write_in}};
    }
    json operator()(const handout::Plots&) const {
        return {{"kind", "plots"},
                {"sar", sar_plot(trace)},
                {"delta_sigma", delta_sigma_plot(trace, explain::running_averages(trace))}};
    }
    json operator()(const handout::ResolutionPlot&) const {
        return {{"kind", "resolution"}, {"resolution", resolution_errors(trace)}};
    }
    json operator()(const handout::DiagramPage& p) const {
        json page{{"kind", "diagram"}, {"caption", text_of(p.caption)}};
        if (const auto* sar = std::get_if<explain::SarDiagram>(&p.diagram))
            page["sar"] = sar_diagram_json(*sar);
        else
            page["delta_sigma"] = delta_sigma_diagram_json(std::get<explain::DeltaSigmaDiagram>(p.diagram));
        return page;
    }
    json operator()(const handout::Rules& p) const {
        return {{"kind", "rules"}, {"caption", text_of(p.caption)}, {"rules", texts_of(p.rules)}};
    }
    json operator()(const handout::Paragraph& p) const {
        return {{"kind", "paragraph"}, {"text", text_of(p.text)}};
    }
    json operator()(const handout::Answers& p) const {
        return {{"kind", "answers"},
                {"caption", text_of(p.caption)},
                {"labels", texts_of(p.labels)},
                {"values", texts_of(p.values)}};
    }
};

// The handout ("handout") or the worksheet with its key ("worksheet") for the texts
// (a JSON list), part by part as the desktop's PDF holds them; the refusal's words
// for a text that is no number.
std::string document(const std::string& kind, const std::string& texts_json, int bits, int cycles,
                     const std::string& language) {
    g_language = language;
    std::vector<handout::ConvertedInput> inputs;
    try {
        inputs =
            handout::convert_inputs(json::parse(texts_json).get<std::vector<std::string>>(), {bits, cycles});
    } catch (const engine::InputError& error) {
        const forms::RefusalWords reason = forms::refusal_reason_words(error.refusal());
        return json{
            {"refusal", explain::substitute(std::string(translated(language, reason.context, reason.source)),
                                            {reason.argument})}}
            .dump(-1, ' ', false, json::error_handler_t::replace);
    } catch (const std::invalid_argument&) {
        return json{{"refusal", ""}}.dump();
    }
    const handout::Document content =
        kind == "handout" ? handout::handout_content(inputs) : handout::worksheet_content(inputs);
    json pages = json::array();
    for (const handout::InputPages& unit : content.pages) {
        json parts = json::array();
        const PartJson part_json{inputs[unit.input].trace};
        for (const handout::Part& part : unit.parts) parts.push_back(std::visit(part_json, part));
        pages.push_back({{"input", unit.input},
                         {"text", inputs[unit.input].text},
                         {"footer", text_of(unit.footer)},
                         {"header_fields", texts_of(unit.header_fields)},
                         {"parts", parts}});
    }
    return json{{"title", text_of(content.title)}, {"pages", pages}}.dump(-1, ' ', false,
                                                                          json::error_handler_t::replace);
}

// ---- 信号 ------------------------------------------------------------------

// A line as the page's chart takes it: x0, y0, x1, y1, ….
json flat(const oversampling::PlotLine& line) {
    std::vector<double> values;
    values.reserve(2 * line.size());
    for (const oversampling::PlotPoint& p : line) {
        values.push_back(p.x);
        values.push_back(p.y);
    }
    return values;
}

oversampling::SignalAnalyser& signal_analyser() {
    static oversampling::SignalAnalyser analyser;
    return analyser;
}

// The sentences beside 信号's plots, as the desktop's window writes them.
json sentences_json(const oversampling::SignalAnalysis& a,
                    const std::array<oversampling::LimitedSetting, 3>& limited) {
    const oversampling::SignalSentences sentences = oversampling::signal_sentences(a, limited);
    return {{"result", text_of(sentences.result)},
            {"clocks", text_of(sentences.clocks)},
            {"model", text_of(sentences.model)},
            {"stream", oversampling::paragraph(sentences.stream, text_of)}};
}

// The page's settings as the signal core takes them, and those the cycles limit.
struct SignalRequest {
    oversampling::SignalChoice choice;
    std::array<oversampling::LimitedSetting, 3> limited{};
};

std::optional<SignalRequest> signal_request(const json& in) {
    SignalRequest request;
    oversampling::SignalChoice& choice = request.choice;
    engine::SignalSettings& s = choice.signal;
    const auto shape = engine::shape_named(in.at("shape").get<std::string>());
    if (!shape) return std::nullopt;
    s.shape = *shape;
    s.amplitude = in.at("amplitude").get<double>();
    s.offset = in.at("offset").get<double>();
    s.cycles = in.at("cycles").get<int>();
    s.order = in.at("order").get<int>();
    const int periods = in.at("periods").get<int>();
    const int average = in.at("filter_length").get<int>();
    const int sinc2 = in.at("sinc2_length").get<int>();
    request.limited = oversampling::limited_settings(periods, average, sinc2, s.cycles);
    s.frequency = static_cast<double>(request.limited[0].used) / s.cycles;
    s.filter_length = request.limited[1].used;
    s.sinc2_length = request.limited[2].used;
    choice.osr = in.at("osr").get<int>();
    choice.sar_bits = in.at("sar_bits").get<int>();
    choice.sweep_amplitudes = in.value("sweep", true);
    return request;
}

// 信号 for the page's settings (JSON: shape, amplitude, offset, periods, cycles, order,
// osr, sar_bits, filter_length, sinc2_length; the window first and count, first -1 for
// the opening view; runs, the spectrum's columns; sweep false to leave the sweep of the
// amplitudes for a second call): every plot's lines and the sentences.
std::string signal_view(const std::string& settings_json, const std::string& language) {
    g_language = language;
    const json in = json::parse(settings_json);
    const std::optional<SignalRequest> request = signal_request(in);
    if (!request) return json{{"error", "shape"}}.dump();
    const oversampling::SignalChoice& choice = request->choice;
    const engine::SignalSettings& s = choice.signal;
    const std::array<oversampling::LimitedSetting, 3>& limited = request->limited;
    const oversampling::SignalAnalysis* analysis = nullptr;
    try {
        analysis = &signal_analyser().analyse(choice);
    } catch (const std::invalid_argument&) {
        return json{{"error", "range"}}.dump();
    }
    const oversampling::SignalAnalysis& a = *analysis;
    const int cycles = static_cast<int>(a.trace.samples.size());
    const int count = std::min(in.at("count").get<int>(), cycles);
    const int asked = in.at("first").get<int>();
    const oversampling::CycleWindow window =
        asked < 0 ? oversampling::opening_window(s, count)
                  : oversampling::CycleWindow{std::min(asked, cycles - count), count};
    const oversampling::WaveformLines w = oversampling::waveform_lines(a, window);
    const oversampling::ModulatorLines m = oversampling::modulator_lines(a, window);
    const oversampling::SpectrumLines sp = oversampling::spectrum_lines(a, in.at("runs").get<int>());
    const oversampling::SqnrLines q = oversampling::sqnr_lines(a);
    const oversampling::AmplitudeLines am = oversampling::amplitude_lines(a);
    json page{{"window", {{"first", window.first}, {"count", window.count}, {"cycles", cycles}}},
              {"used",
               {{"periods", limited[0].used},
                {"filter_length", s.filter_length},
                {"sinc2_length", s.sinc2_length}}},
              {"waveform",
               {{"input", flat(w.input)},
                {"average", flat(w.average)},
                {"sinc2", flat(w.sinc2)},
                {"decimated", flat(w.decimated)},
                {"sar", flat(w.sar)},
                {"overload", flat(w.overload)},
                {"low", w.low},
                {"high", w.high}}},
              {"modulator",
               {{"integrator_1", flat(m.integrator_1)},
                {"integrator_2", flat(m.integrator_2)},
                {"bits", flat(m.bits)},
                {"repeats", flat(m.repeats)},
                {"overload", flat(m.overload)},
                {"low", m.low},
                {"high", m.high}}},
              {"spectrum",
               {{"levels", flat(sp.levels)},
                {"ideal", flat(sp.ideal)},
                {"lowest", sp.lowest},
                {"lowest_frequency", sp.lowest_frequency},
                {"band_edge", sp.band_edge}}},
              {"sqnr",
               {{"measured", {flat(q.measured[0]), flat(q.measured[1])}},
                {"textbook", {flat(q.textbook[0]), flat(q.textbook[1])}},
                {"successive_approximation", flat(q.successive_approximation)},
                {"low", q.low},
                {"high", q.high}}},
              {"amplitude",
               {{"measured", {flat(am.measured[0]), flat(am.measured[1])}},
                {"followed", {flat(am.followed[0]), flat(am.followed[1])}},
                {"low", am.low},
                {"high", am.high}}},
              {"sweep_pending", signal_analyser().amplitudes_pending()},
              {"sqnr_db", a.sqnr_db ? json(*a.sqnr_db) : json(nullptr)},
              {"decimated_sqnr_db", a.decimation.sqnr_db ? json(*a.decimation.sqnr_db) : json(nullptr)},
              {"sentences", sentences_json(a, limited)}};
    return page.dump();
}

// One plot's numbers of the last analysis as its CSV is saved: "time", "spectrum",
// "sqnr" or "amplitude".
std::string signal_table(const std::string& which) {
    const oversampling::SignalAnalysis& a = signal_analyser().current();
    if (which == "time") return oversampling::time_table(a);
    if (which == "spectrum") return oversampling::spectrum_table(a);
    if (which == "sqnr") return oversampling::sqnr_table(a);
    return oversampling::amplitude_table(a);
}

// Levels first to first + count - 1 of the SQNR against the amplitude for the page's
// settings (as signal_view reads them), measured by one of the page's workers beside the
// page: for each order a list of [dBFS, SQNR or null, first cycle of overload or null].
std::string signal_sweep_levels(const std::string& settings_json, int first, int count) {
    const std::optional<SignalRequest> request = signal_request(json::parse(settings_json));
    if (!request || first < 0 || count < 0) return json{{"error", "settings"}}.dump();
    static oversampling::AmplitudeSweeper sweeper;
    std::array<std::vector<oversampling::AmplitudePoint>, 2> points;
    try {
        points = sweeper.sweep_levels(request->choice.signal, request->choice.osr,
                                      static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    } catch (const std::invalid_argument&) {
        return json{{"error", "range"}}.dump();
    }
    json orders = json::array();
    for (const auto& order : points) {
        json levels = json::array();
        for (const oversampling::AmplitudePoint& p : order) {
            levels.push_back({p.dbfs, p.sqnr_db ? json(*p.sqnr_db) : json(nullptr),
                              p.overload ? json(*p.overload) : json(nullptr)});
        }
        orders.push_back(levels);
    }
    return orders.dump();
}

// Every level the workers measured, both orders' lists in the order of their levels:
// the sweep finished and kept for the settings it was made for, so that the next view
// of them draws it. Whether it was kept: a sweep with levels missing is not.
bool signal_take_sweep(const std::string& settings_json, const std::string& levels_json) {
    const std::optional<SignalRequest> request = signal_request(json::parse(settings_json));
    const json in = json::parse(levels_json);
    if (!request || !in.is_array() || in.size() != 2) return false;
    std::array<std::vector<oversampling::AmplitudePoint>, 2> points;
    for (std::size_t order : {0U, 1U}) {
        for (const json& level : in.at(order)) {
            oversampling::AmplitudePoint& p = points[order].emplace_back();
            p.dbfs = level.at(0).get<int>();
            p.amplitude = oversampling::amplitude_at(p.dbfs);
            if (!level.at(1).is_null()) p.sqnr_db = level.at(1).get<double>();
            if (!level.at(2).is_null()) p.overload = level.at(2).get<int>();
        }
    }
    try {
        signal_analyser().take_sweep(request->choice, oversampling::AmplitudeSweeper::finish_sweep(
                                                          request->choice.signal, std::move(points)));
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

}  // namespace

EMSCRIPTEN_BINDINGS(kelvasto) {
    emscripten::function("form1Layout", &form1_layout);
    emscripten::function("press", &press);
    emscripten::function("explanation", &explanation);
    emscripten::function("tableCopy", &table_copy);
    emscripten::function("tableRows", &table_rows);
    emscripten::function("diagrams", &diagrams);
    emscripten::function("signalView", &signal_view);
    emscripten::function("lessonStart", &lesson_start);
    emscripten::function("document", &document);
    emscripten::function("lessonAct", &lesson_act);
    emscripten::function("signalTable", &signal_table);
    emscripten::function("signalSweepLevels", &signal_sweep_levels);
    emscripten::function("signalTakeSweep", &signal_take_sweep);
    emscripten::function("translate", &translate);
    emscripten::function("spokenLanguages", &spoken_languages);
    emscripten::function("chosenLanguage", &chosen_language);
}
