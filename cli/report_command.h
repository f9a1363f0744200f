#pragma once

#include <iosfwd>
#include <string>

#include "engine/conversion_report.h"

namespace cli {

// kelvasto --report TEXT: the report as it stands on the window, top line first,
// one report line per output line. Light-red lines are coloured when colour is on.
// Returns the exit status: 0, or 2 with one line on err for a text that is no number.
int run_report_command(const std::string& input_text, bool colour, std::ostream& out, std::ostream& err);

}  // namespace cli
