#pragma once

#include "checked_output.h"
#include "request/request.h"

namespace cli {

// Loads the desktop library for the request's mode (beside the executable in the
// build tree, or in the installed library folder) and runs the request there. Returns its exit status;
// 1 with one line on err if the library cannot be loaded.
int run_desktop_half(int argc, char** argv, const request::Request& request, CheckedOutput& err);

}  // namespace cli
