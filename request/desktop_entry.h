// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "request.h"

// The one function each library of the desktop half exports. The text front end
// loads one only for a window, a picture or a document, and finds this function by
// its name; it looks the request's mode up in the library's own table of modes,
// opens the toolkit (offscreen for pictures and documents), runs the mode to its
// end and returns the process's exit status.
extern "C" __attribute__((visibility("default"))) int kelvasto_run_desktop(int* argc, char** argv,
                                                                           const request::Request* request);

namespace request {

using DesktopEntry = int (*)(int* argc, char** argv, const Request* request);
inline constexpr const char* kDesktopEntryName = "kelvasto_run_desktop";

// The desktop half is two libraries, so that the main window and its picture start
// without the plotting, SVG and PDF machinery that only the explanation window, the
// lesson and the documents need.
inline constexpr const char* kWindowLibraryName = "libkelvasto-window.so";
inline constexpr const char* kExplainLibraryName = "libkelvasto-explain.so";

// The library to load for a mode; the library's table refuses a mode it does not serve.
constexpr const char* desktop_library_for(Request::Mode mode) {
    return mode == Request::Mode::window || mode == Request::Mode::screenshot ? kWindowLibraryName
                                                                              : kExplainLibraryName;
}

}  // namespace request
