// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortest_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace forms {

namespace {

// {fmt} finds the shortest digits but chooses its own notation; they are laid
// out again in the library's, from the digits and the decimal exponent.
template <typename Number>
std::size_t lay_out(Number number, std::array<char, 32>& text) {
    std::array<char, 32> found{};
    const auto written = fmt::format_to_n(found.data(), found.size(), "{}", number);
    const std::string_view shortest(found.data(), written.size);
    if (!std::isfinite(number) || number == 0) return shortest.copy(text.data(), text.size());

    const bool negative = shortest.front() == '-';
    const std::string_view unsigned_text = shortest.substr(negative ? 1 : 0);
    const std::size_t e = unsigned_text.find('e');
    const std::string_view mantissa = unsigned_text.substr(0, e);
    int exponent = e == std::string_view::npos ? 0 : std::atoi(unsigned_text.data() + e + 1);

    // digits = d1 d2 … dn, the value d1.d2…dn × 10^exponent.
    std::array<char, 32> digits{};
    std::size_t count = 0;
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    exponent += static_cast<int>(point) - 1;
    for (const char c : mantissa) {
        if (c == '.') continue;
        if (count == 0 && c == '0') {
            --exponent;
            continue;
        }
        digits[count++] = c;
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    const std::string_view significant(digits.data(), count);

    std::size_t size = 0;
    auto put = [&](std::string_view part) { size += part.copy(text.data() + size, text.size() - size); };
    auto zeros = [&](int count) {
        for (int i = 0; i < count; ++i) put("0");
    };
    const int n = static_cast<int>(count);
    const int magnitude = std::abs(exponent);
    const int exponent_size = 2 + std::max(2, magnitude >= 100 ? 3 : 2);  // e, sign, at least two digits
    const int scientific_size = n + (n > 1 ? 1 : 0) + exponent_size;
    const int plain_size = exponent >= n - 1 ? exponent + 1 : exponent >= 0 ? n + 1 : n + 1 - exponent;
    if (negative) put("-");
    if (plain_size <= scientific_size) {
        if (exponent > n - 1) {
            // A whole number longer than its shortest digits is written to its last
            // digit, as the library writes it: 8191747293184, not 8191747300000.
            size = fmt::format_to_n(text.data(), text.size(), "{:.0f}", static_cast<double>(number)).size;
        } else if (exponent == n - 1) {
            put(significant);
        } else if (exponent >= 0) {
            put(significant.substr(0, static_cast<std::size_t>(exponent) + 1));
            put(".");
            put(significant.substr(static_cast<std::size_t>(exponent) + 1));
        } else {
            put("0.");
            zeros(-exponent - 1);
            put(significant);
        }
        return size;
    }
    put(significant.substr(0, 1));
    if (n > 1) {
        put(".");
        put(significant.substr(1));
    }
    put(exponent < 0 ? "e-" : "e+");
    if (magnitude < 10) put("0");
    const auto exponent_digits = fmt::format_to_n(text.data() + size, text.size() - size, "{}", magnitude);
    return size + exponent_digits.size;
}

}  // namespace

ShortestText::ShortestText(double number) : size_(lay_out(number, text_)) {}

ShortestText::ShortestText(float number) : size_(lay_out(number, text_)) {}

}  // namespace forms
