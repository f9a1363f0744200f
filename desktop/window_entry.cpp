// The main window's library of the desktop half: Form1 and its picture.

#include "desktop_entry.h"
#include "forms/qt/application.h"
#include "window/form1.h"
#include "window/screenshot_command.h"

int kelvasto_run_desktop(int* argc, char** argv, const desktop::DesktopRequest* request) {
    if (request->mode == desktop::DesktopRequest::Mode::screenshot) {
        // Offscreen work takes no arguments of the toolkit's own.
        int offscreen_argc = 1;
        const auto application = forms::open_application(offscreen_argc, argv, true);
        return window::run_screenshot_command(request->file, request->input);
    }
    const auto application = forms::open_application(*argc, argv, false);
    window::Form1 form;
    form.show();
    return QApplication::exec();
}
