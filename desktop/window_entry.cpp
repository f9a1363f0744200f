// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's library of the desktop half: Form1 and its picture.

#include "desktop_modes.h"
#include "request/desktop_entry.h"
#include "window/form1.h"
#include "window/screenshot_command.h"

namespace desktop {

namespace {

using Mode = request::Request::Mode;

// The toolkit has to be open before the form is built. Locals are destroyed in reverse order, so
// `application` outlives `form`.
int run_form1(const request::Request&, const OpenToolkit& open) {
    const auto application = open();
    window::Form1 form;
    form.show();
    return QApplication::exec();
}

// The command's result is returned directly; no event loop is entered here.
int run_screenshot(const request::Request& request, const OpenToolkit& open) {
    const auto application = open();
    return window::run_screenshot_command(request.file, request.input);
}

const DesktopMode kModes[] = {
    {Mode::window, true, forms::TextUse::screen, run_form1},
    {Mode::screenshot, false, forms::TextUse::screen, run_screenshot},
};

}  // namespace

}  // namespace desktop

// Both argc and request are dereferenced here, so neither may be null.
int kelvasto_run_desktop(int* argc, char** argv, const request::Request* request) {
    return desktop::run_desktop_mode(desktop::kModes, request::kWindowLibraryName, *argc, argv, *request);
}
