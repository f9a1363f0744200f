// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colour.h"

namespace forms {

// The standard 16-colour palette, addressed by palette number 0 to 15
// (0 black ... 12 light red ... 15 bright white).
// Throws std::out_of_range for a number outside 0 to 15.
Rgb palette_colour(int palette_number);

}  // namespace forms
