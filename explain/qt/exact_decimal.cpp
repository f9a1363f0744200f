// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_decimal.h"

#include <bit>
#include <cstdint>

#include "engine/binary_code.h"
#include "explain/decimal_text.h"

namespace explain::qt {

QString exact_decimal(float value) { return QString::fromStdString(explain::exact_decimal(value)); }

QString bit_pattern(float value) {
    std::string pattern = engine::BinaryCode(std::bit_cast<std::uint32_t>(value), 32).text();
    pattern.insert(9, 1, ' ');  // after the exponent
    pattern.insert(1, 1, ' ');  // after the sign
    return QString::fromStdString(pattern);
}

}  // namespace explain::qt
