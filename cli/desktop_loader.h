// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "checked_output.h"
#include "request/request.h"

namespace cli {

// The named function of one of kelvasto's own libraries (beside the executable in
// the build tree, or in the installed library folder); null, with the reason, if
// it cannot be loaded.
void* load_library_entry(const char* library_name, const char* entry_name, std::string& reason);

// Loads the desktop library for the request's mode and runs the request there.
// Returns its exit status; 1 with one line on err if the library cannot be loaded.
int run_desktop_half(int argc, char** argv, const request::Request& request, CheckedOutput& err);

}  // namespace cli
