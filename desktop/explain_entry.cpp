// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation library of the desktop half: 解説, the lesson, the documents and 信号.

#include <cerrno>

#include "desktop_modes.h"
#include "engine/converter_settings.h"
#include "explain/qt/explanation_window.h"
#include "explain/qt/figure_command.h"
#include "explain_documents.h"
#include "explain_signal.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/program_name.h"
#include "forms/system_reason.h"
#include "handout/qt/document_command.h"
#include "language/qt/spoken_language.h"
#include "language/said.h"
#include "lesson/qt/lesson_window.h"
#include "oversampling/qt/signal_figures.h"
#include "oversampling/qt/signal_run.h"
#include "oversampling/qt/signal_window.h"
#include "request/desktop_entry.h"

namespace desktop {

namespace {

using Mode = request::Request::Mode;

// The explanation window's text: the first one asked for, else the main window's.
std::string text_to_explain(const request::Request& request) {
    return request.texts.empty() ? engine::kDefaultInputText : request.texts.front();
}

// 解説's buttons: the documents, and 「信号…」 with 解説's one window 信号.
lesson::PrepareWindow connect_requests(ExplanationSignal& signal_window) {
    return [&signal_window](explain::qt::ExplanationWindow& window) {
        connect_document_requests(window);
        signal_window.serve(window);
    };
}

// The toolkit opened, speaking the run's language before any window or page is made.
std::unique_ptr<QApplication> open_speaking(const request::Request& request, const OpenToolkit& open) {
    auto application = open();
    language::speak(language::language_of_run(request.language));
    if (request.classroom) forms::show_classroom_for_run();
    return application;
}

int run_explain(const request::Request& request, const OpenToolkit& open) {
    const auto application = open_speaking(request, open);
    ExplanationSignal signal_window;
    return lesson::run_lesson_window(text_to_explain(request), request.settings,
                                     lesson::LessonStart::on_request, connect_requests(signal_window));
}

int run_lesson(const request::Request& request, const OpenToolkit& open) {
    const auto application = open_speaking(request, open);
    const auto start = request.predict ? lesson::LessonStart::predicting : lesson::LessonStart::stepping;
    ExplanationSignal signal_window;
    return lesson::run_lesson_window(text_to_explain(request), request.settings, start,
                                     connect_requests(signal_window));
}

// 信号's settings as the command line gave them: its input, the ratio and the converter's bits.
oversampling::SignalChoice signal_choice(const request::Request& request) {
    return {request.signal, request.osr > 0 ? request.osr : oversampling::SignalChoice{}.osr,
            request.settings.bits};
}

int run_signal(const request::Request& request, const OpenToolkit& open) {
    const auto application = open_speaking(request, open);
    return oversampling::run_signal_window(signal_choice(request));
}

// A document's texts are read before the toolkit starts, so a refused one is told
// alone and nothing is written.
template <handout::DocumentKind kind>
int run_document(const request::Request& request, const OpenToolkit& open) {
    const auto inputs = handout::read_document_inputs(
        request.texts, request.settings,
        request.from_last_bit ? engine::StreamStart::last_bit : engine::StreamStart::reset);
    if (!inputs) return 2;
    const auto application = open_speaking(request, open);
    return handout::write_document(kind, request.file, *inputs);
}

// The names of 解説's figures, then of 信号's plots, on stdout; a failed write is
// told as the text modes tell it.
int list_figures(const request::Request& request) {
    errno = 0;
    int status = explain::qt::run_figure_command(request.texts, request.settings, {});
    if (status == 0) status = oversampling::list_signal_figures();
    if (status != 0) {
        forms::write_stderr_line(
            language::said(KELVASTO_TRANSLATABLE("cli::front_end", "標準出力への書き込みエラー: %1"),
                           {forms::system_reason(errno)}));
    }
    return status;
}

// 解説's figures, then 信号's plots.
int run_figure(const request::Request& request, const OpenToolkit& open) {
    const auto application = open_speaking(request, open);
    const std::string& name = request.texts.front();
    if (name == "list") return list_figures(request);
    if (const auto* plot = oversampling::signal_figure_named(name))
        return oversampling::run_signal_figure(*plot, request.texts.at(1), signal_choice(request));
    return explain::qt::run_figure_command(request.texts, request.settings, {request.step, request.cycle});
}

const DesktopMode kModes[] = {
    {Mode::explain, true, forms::TextUse::screen, run_explain},
    {Mode::lesson, true, forms::TextUse::screen, run_lesson},
    {Mode::signal, true, forms::TextUse::screen, run_signal},
    {Mode::handout, false, forms::TextUse::document, run_document<handout::DocumentKind::handout>},
    {Mode::worksheet, false, forms::TextUse::document, run_document<handout::DocumentKind::worksheet>},
    {Mode::figure, false, forms::TextUse::screen, run_figure},
};

}  // namespace

}  // namespace desktop

int kelvasto_run_desktop(int* argc, char** argv, const request::Request* request) {
    return desktop::run_desktop_mode(desktop::kModes, request::kExplainLibraryName, *argc, argv, *request);
}
