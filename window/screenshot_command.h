// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace window {

// kelvasto --screenshot FILE [--input TEXT]: the real window, built offscreen,
// after Load and one press, saved as PNG. Returns the exit status: 0; 2 with the
// same line as --report for a text that is no number (no file written); 1 if the
// file could not be written.
int run_screenshot_command(const std::string& file, const std::optional<std::string>& input);

}  // namespace window
