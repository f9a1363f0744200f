// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "system_reason.h"

namespace forms {

// The C runtime of Windows has its messages in English alone.
std::string system_reason(int error) { return std::strerror(error); }

std::string system_reason(int error, std::string_view /*language*/) { return std::strerror(error); }

}  // namespace forms
