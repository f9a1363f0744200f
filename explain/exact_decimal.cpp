/*
 * Turns a single-precision value into a QString, either as its exact decimal digits or as its 32
 * bits, read from the highest down.
 */
#include "exact_decimal.h"

#include <bit>
#include <cstdint>

#include "forms/exact_decimal.h"

namespace explain {

QString exact_decimal(float value) {
    const forms::ExactDecimal digits(value);
    return QString::fromLatin1(digits.view().data(), static_cast<qsizetype>(digits.view().size()));
}

QString bit_pattern(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    QString pattern;
    pattern.reserve(34);
    for (int bit = 31; bit >= 0; --bit) {
        pattern += ((bits >> bit) & 1U) != 0 ? QLatin1Char('1') : QLatin1Char('0');
        // Spaces follow the sign (bit 31) and the exponent (bits 30 to 23), making 34 characters
        // in all.
        if (bit == 31 || bit == 23) pattern += QLatin1Char(' ');
    }
    return pattern;
}

}  // namespace explain
