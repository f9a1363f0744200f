// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_decimal.h"

#include "explain/decimal_text.h"

namespace explain::qt {

// Converts explain's float texts to QString; the explain:: qualifier keeps each function from
// calling itself.
QString exact_decimal(float value) { return QString::fromStdString(explain::exact_decimal(value)); }

QString bit_pattern(float value) { return QString::fromStdString(explain::bit_pattern(value)); }

}  // namespace explain::qt
