#pragma once

#include <iosfwd>
#include <string>

#include "engine/conversion_report.h"

namespace window {

// The one line on stderr for a text that is no number, the same in every mode.
std::string input_error_line(const engine::InputError& error);

// kelvasto --report TEXT: the report as it stands on the window, top line first,
// one report line per output line. Light-red lines are coloured when colour is on.
// Returns the exit status: 0, or 2 with one line on err for a text that is no number.
int run_report_command(const std::string& input_text, bool colour, std::ostream& out, std::ostream& err);

}  // namespace window
