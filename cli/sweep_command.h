// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "checked_output.h"
#include "command_line.h"
#include "engine/converter_settings.h"

namespace cli {

struct SweepOptions {
    engine::ConverterSettings settings;
    Format format = Format::text;
    bool show_progress = false;  // stderr is a terminal that the rows do not go to
};

// kelvasto --sweep FROM TO STEP: one row per input, each input text read as if
// typed. Text is an aligned table with a header line; CSV and JSON hold what
// --report writes. Returns the exit status: 0; 2 with one line on err for a sweep
// that cannot be stepped. Stops early once out has failed.
int run_sweep_command(const std::string& from, const std::string& to, const std::string& step,
                      const SweepOptions& options, CheckedOutput& out, CheckedOutput& err);

}  // namespace cli
