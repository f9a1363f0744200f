// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "request/request.h"

namespace cli {

// How --report and --sweep write their results.
using request::Format;

// What the user asked for; a wrong command line gives the usage_error mode and its
// one-line reason.
request::Request parse_command_line(const std::vector<std::string>& arguments);

// The --help text.
std::string usage_text();

}  // namespace cli
