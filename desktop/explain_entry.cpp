// The explanation library of the desktop half: 解説, the lesson and the documents.

#include "desktop_entry.h"

#include <optional>
#include <vector>

#include "explain/lesson_window.h"
#include "explain_documents.h"
#include "forms/qt/application.h"
#include "handout/document_command.h"

namespace desktop {

namespace {

bool needs_display(DesktopRequest::Mode mode) {
    using Mode = DesktopRequest::Mode;
    return mode == Mode::explain || mode == Mode::lesson;
}

bool is_document(DesktopRequest::Mode mode) {
    return mode == DesktopRequest::Mode::handout || mode == DesktopRequest::Mode::worksheet;
}

int run_desktop(int& argc, char** argv, const DesktopRequest& request) {
    using Mode = DesktopRequest::Mode;
    // A document's texts are read before the toolkit starts, so a refused one is
    // told alone and nothing is written.
    std::optional<std::vector<handout::ConvertedInput>> document_inputs;
    if (is_document(request.mode)) {
        document_inputs = handout::read_document_inputs(request.texts, {request.bits, request.cycles});
        if (!document_inputs) return 2;
    }
    // Offscreen work takes no arguments of the toolkit's own.
    int offscreen_argc = 1;
    int& qt_argc = needs_display(request.mode) ? argc : offscreen_argc;
    const auto application = forms::open_application(
        qt_argc, argv, !needs_display(request.mode),
        is_document(request.mode) ? forms::TextUse::document : forms::TextUse::screen);
    switch (request.mode) {
        case Mode::window:
        case Mode::screenshot: break;  // the main window's library has them
        case Mode::explain:
        case Mode::lesson: return explain::run_lesson_window(request, connect_document_requests);
        case Mode::handout:
            return handout::write_document(handout::DocumentKind::handout, request.file, *document_inputs);
        case Mode::worksheet:
            return handout::write_document(handout::DocumentKind::worksheet, request.file, *document_inputs);
    }
    return 2;
}

}  // namespace

}  // namespace desktop

int kelvasto_run_desktop(int* argc, char** argv, const desktop::DesktopRequest* request) {
    return desktop::run_desktop(*argc, argv, *request);
}
