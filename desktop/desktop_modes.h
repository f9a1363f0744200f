// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <span>

#include "forms/qt/application.h"
#include "request/request.h"

namespace desktop {

// Opens the toolkit as the mode's row says; a mode calls it once, when it is ready
// for the toolkit.
using OpenToolkit = std::function<std::unique_ptr<QApplication>()>;

// One row of a desktop library's table: a mode it serves and how.
struct DesktopMode {
    request::Request::Mode mode;
    bool needs_display;  // a window on the display; otherwise made offscreen
    forms::TextUse text_use;
    int (*run)(const request::Request& request, const OpenToolkit& open);
};

// Runs the request by the row of its mode and returns the exit status. A mode
// that the table does not hold is the program's own fault, not the user's: one
// line on stderr naming the library and the mode, and 1, with no toolkit opened.
int run_desktop_mode(std::span<const DesktopMode> modes, const char* library, int& argc, char** argv,
                     const request::Request& request);

}  // namespace desktop
