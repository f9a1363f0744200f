// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace explain::qt {

// explain::exact_decimal as a text for the window: every digit of a single-precision
// value, 0.3f is "0.300000011920928955078125", 1e-45f has all 149 decimals.
QString exact_decimal(float value);

// explain::bit_pattern as a text for the window.
QString bit_pattern(float value);

}  // namespace explain::qt
