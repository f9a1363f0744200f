// SPDX-License-Identifier: GPL-3.0-or-later
#include "bit_filters.h"

#include <cassert>

namespace engine {

namespace {

// The bit `back` places before n, or 0 before the first.
std::int64_t bit_before(std::span<const std::uint8_t> bits, std::size_t n, std::size_t back) {
    return n >= back ? bits[n - back] : 0;
}

}  // namespace

// The sums are kept in whole numbers so that every output is exact before its one division.
void moving_average(std::span<const std::uint8_t> bits, int length, std::span<double> outputs) {
    assert(outputs.size() == bits.size());
    const auto span = static_cast<std::size_t>(length);
    const auto divisor = static_cast<double>(length);
    std::int64_t sum = 0;
    for (std::size_t n = 0; n < bits.size(); ++n) {
        sum += bits[n] - bit_before(bits, n, span);
        outputs[n] = static_cast<double>(sum) / divisor;
    }
}

void sinc2_filter(std::span<const std::uint8_t> bits, int length, std::span<double> outputs) {
    assert(outputs.size() == bits.size());
    const auto span = static_cast<std::size_t>(length);
    const double divisor = static_cast<double>(length) * length;
    // The first average's sum now and as it was `length` cycles ago, the second's
    // running sum of the first: no record of the first average is needed.
    std::int64_t first = 0, first_then = 0, second = 0;
    for (std::size_t n = 0; n < bits.size(); ++n) {
        first += bits[n] - bit_before(bits, n, span);
        first_then += bit_before(bits, n, span) - bit_before(bits, n, 2 * span);
        second += first - first_then;
        outputs[n] = static_cast<double>(second) / divisor;
    }
}

std::vector<double> moving_average(std::span<const std::uint8_t> bits, int length) {
    std::vector<double> outputs(bits.size());
    moving_average(bits, length, outputs);
    return outputs;
}

std::vector<double> sinc2_filter(std::span<const std::uint8_t> bits, int length) {
    std::vector<double> outputs(bits.size());
    sinc2_filter(bits, length, outputs);
    return outputs;
}

}  // namespace engine
