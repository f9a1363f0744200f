// SPDX-License-Identifier: GPL-3.0-or-later
#include "bit_filters.h"

#include <cstdint>

namespace engine {

namespace {

// The running sums of the last `length` values, kept in whole numbers so that every
// output is exact before its one division.
template <class Value>
std::vector<std::int64_t> window_sums(std::span<const Value> values, int length) {
    std::vector<std::int64_t> sums(values.size());
    std::int64_t sum = 0;
    const auto span = static_cast<std::size_t>(length);
    for (std::size_t n = 0; n < values.size(); ++n) {
        sum += static_cast<std::int64_t>(values[n]);
        if (n >= span) sum -= static_cast<std::int64_t>(values[n - span]);
        sums[n] = sum;
    }
    return sums;
}

std::vector<double> divided(const std::vector<std::int64_t>& sums, double divisor) {
    std::vector<double> outputs(sums.size());
    for (std::size_t n = 0; n < sums.size(); ++n) outputs[n] = static_cast<double>(sums[n]) / divisor;
    return outputs;
}

}  // namespace

std::vector<double> moving_average(std::span<const std::uint8_t> bits, int length) {
    return divided(window_sums(bits, length), length);
}

std::vector<double> sinc2_filter(std::span<const std::uint8_t> bits, int length) {
    const std::vector<std::int64_t> once = window_sums(bits, length);
    return divided(window_sums(std::span<const std::int64_t>(once), length),
                   static_cast<double>(length) * length);
}

}  // namespace engine
