// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "number_text.h"

namespace forms {

// A text that is no number as a line on the terminal tells it, in the language of
// the run (said.h): the text quoted, shortened and escaped for the terminal, and
// why. In English the words of engine::InputError::what(). The command line and
// the desktop half both write it, so that a refusal reads the same in every mode.
std::string refused_text(std::string_view text, NumberRefusal refusal);

}  // namespace forms
