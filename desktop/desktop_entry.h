#pragma once

#include "desktop_request.h"

namespace desktop {

// Opens the toolkit (offscreen for pictures and documents) and runs the requested
// mode to its end. Returns the process's exit status.
int run_desktop(int& argc, char** argv, const DesktopRequest& request);

}  // namespace desktop
