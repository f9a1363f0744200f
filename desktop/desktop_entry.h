#pragma once

#include "desktop_request.h"

// The one function each library of the desktop half exports. The text front end
// loads one only for a window, a picture or a document, and finds this function by
// its name; it opens the toolkit (offscreen for pictures and documents), runs the
// requested mode to its end and returns the process's exit status.
extern "C" __attribute__((visibility("default"))) int kelvasto_run_desktop(
    int* argc, char** argv, const desktop::DesktopRequest* request);

namespace desktop {

using DesktopEntry = int (*)(int* argc, char** argv, const DesktopRequest* request);
inline constexpr const char* kDesktopEntryName = "kelvasto_run_desktop";

// The desktop half is two libraries, so that the main window and its picture start
// without the plotting, SVG and PDF machinery that only the explanation window, the
// lesson and the documents need.
inline constexpr const char* kWindowLibraryName = "libkelvasto-window.so";
inline constexpr const char* kExplainLibraryName = "libkelvasto-explain.so";

inline const char* library_for(DesktopRequest::Mode mode) {
    using Mode = DesktopRequest::Mode;
    return mode == Mode::window || mode == Mode::screenshot ? kWindowLibraryName : kExplainLibraryName;
}

}  // namespace desktop
