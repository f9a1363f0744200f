// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The program's name as the desktop shows it.
inline constexpr std::string_view kProgramName = "Kelvasto";

// A line the run time writes on stderr: the name in lower case, then the text
// ("kelvasto: could not write …"), without the line break.
std::string stderr_line(std::string_view text);

// That line written on stderr, with its line break.
void write_stderr_line(std::string_view text);

}  // namespace forms
