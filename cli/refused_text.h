// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "forms/number_text.h"

namespace cli {

// A text that is no number, as the command line tells it in the language of the
// run: the text quoted, shortened and escaped for the terminal, and why. In English
// the words of engine::InputError::what(), which the other front ends write.
std::string refused_text(std::string_view text, forms::NumberRefusal refusal);

}  // namespace cli
