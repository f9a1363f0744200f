/*
 * Starts the toolkit for one request, runs the requested mode to its end and returns its exit
 * status. The mode decides first whether a display is needed, which settles both the arguments the
 * toolkit sees and whether it opens offscreen. Handout and worksheet requests are not served here
 * and give 2.
 */
#include "desktop_entry.h"

#include "explain/lesson_window.h"
#include "forms/qt/application.h"
#include "window/form1.h"
#include "window/screenshot_command.h"

namespace desktop {

namespace {

bool needs_display(DesktopRequest::Mode mode) {
    using Mode = DesktopRequest::Mode;
    return mode == Mode::window || mode == Mode::explain || mode == Mode::lesson;
}

int run_main_window() {
    window::Form1 form;
    form.show();
    return QApplication::exec();
}

}  // namespace

int run_desktop(int& argc, char** argv, const DesktopRequest& request) {
    using Mode = DesktopRequest::Mode;
    // Offscreen work takes no arguments of the toolkit's own.
    int offscreen_argc = 1;
    int& qt_argc = needs_display(request.mode) ? argc : offscreen_argc;
    // Held until the function returns, because the windows and pictures made below need a living
    // QApplication.
    const auto application = forms::open_application(qt_argc, argv, !needs_display(request.mode));
    switch (request.mode) {
        case Mode::window: return run_main_window();
        case Mode::screenshot: return window::run_screenshot_command(request.file, request.input);
        case Mode::explain:
        case Mode::lesson: return explain::run_lesson_window(request);
        case Mode::handout:
        case Mode::worksheet: break;
    }
    return 2;
}

}  // namespace desktop
