#pragma once

#include "desktop_request.h"

// The one function the desktop half exports. The text front end loads the desktop
// library only for a window, a picture or a document, and finds this function by
// its name; it opens the toolkit (offscreen for pictures and documents), runs the
// requested mode to its end and returns the process's exit status.
extern "C" __attribute__((visibility("default"))) int kelvasto_run_desktop(
    int* argc, char** argv, const desktop::DesktopRequest* request);

namespace desktop {

using DesktopEntry = int (*)(int* argc, char** argv, const DesktopRequest* request);
inline constexpr const char* kDesktopEntryName = "kelvasto_run_desktop";
inline constexpr const char* kDesktopLibraryName = "libkelvasto-desktop.so";

}  // namespace desktop
