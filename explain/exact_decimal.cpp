#include "exact_decimal.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace explain {

namespace {

// A finite binary value m * 2^e with m odd has exactly -e decimals when e < 0.
int decimals_of(float value) {
    if (value == 0.0f) return 0;
    int exponent = 0;
    const double fraction = std::frexp(static_cast<double>(value), &exponent);
    auto significand = static_cast<std::int64_t>(std::ldexp(std::fabs(fraction), 24));
    exponent -= 24;
    while ((significand & 1) == 0) {
        significand >>= 1;
        ++exponent;
    }
    return exponent < 0 ? -exponent : 0;
}

}  // namespace

QString exact_decimal(float value) {
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (std::isnan(value)) return QStringLiteral("nan");
    // The largest float has 39 whole digits and the smallest 149 decimals.
    std::array<char, 200> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<double>(value),
                      std::chars_format::fixed, decimals_of(value));
    if (error != std::errc()) return QStringLiteral("?");
    return QString::fromLatin1(digits.data(), static_cast<qsizetype>(end - digits.data()));
}

QString bit_pattern(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    QString pattern;
    pattern.reserve(34);
    for (int bit = 31; bit >= 0; --bit) {
        pattern += ((bits >> bit) & 1U) != 0 ? QLatin1Char('1') : QLatin1Char('0');
        if (bit == 31 || bit == 23) pattern += QLatin1Char(' ');
    }
    return pattern;
}

}  // namespace explain
