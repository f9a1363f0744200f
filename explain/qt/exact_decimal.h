// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace explain::qt {

// explain::exact_decimal as a text for the window: every digit of a single-precision
// value, 0.3f is "0.300000011920928955078125", 1e-45f has all 149 decimals.
QString exact_decimal(float value);

// The 32 bits of a single-precision value as sign, exponent and fraction groups,
// e.g. "0 01111101 00110011001100110011010" for 0.3f.
QString bit_pattern(float value);

}  // namespace explain::qt
