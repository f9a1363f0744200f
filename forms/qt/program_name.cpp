// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_name.h"

#include <algorithm>
#include <cstdio>

namespace forms {

// Prefixes stderr lines with the program's name, lowered by ASCII range so that the locale has no
// say.
std::string stderr_line(std::string_view text) {
    std::string line(kProgramName);
    std::transform(line.begin(), line.end(), line.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    line += ": ";
    line += text;
    return line;
}

// Passed as an argument, so a % in the text prints as it stands.
void write_stderr_line(std::string_view text) { std::fprintf(stderr, "%s\n", stderr_line(text).c_str()); }

}  // namespace forms
