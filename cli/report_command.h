// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "checked_output.h"
#include "command_line.h"
#include "engine/converter_settings.h"

namespace cli {

struct ReportOptions {
    engine::ConverterSettings settings;
    Format format = Format::text;
    bool colour = false;  // light-red lines in colour (text format on a terminal)
};

// kelvasto --report TEXT...: for each text, the report as it stands on the window
// (top line first, one empty line between reports), or one CSV row or JSON line.
// A text "-" stands for the lines of the input stream, one text a line. A refused
// text gets one line on err and the others still print. Returns the exit status:
// 0; 2 if any text was refused; 1 if the input stream could not be read.
int run_report_command(const std::vector<std::string>& texts, const ReportOptions& options, std::FILE* in,
                       CheckedOutput& out, CheckedOutput& err);

}  // namespace cli
