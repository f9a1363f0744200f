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

namespace {

// The running sum of the bits from cycle `from` on, before each of the cycles from
// `from` to `to` (0-based): sums[n - from] is the sum of bits from .. n - 1.
std::vector<std::int64_t> running_sums(std::span<const std::uint8_t> bits, std::size_t from, std::size_t to) {
    std::vector<std::int64_t> sums(to - from + 1);
    for (std::size_t n = from; n < to; ++n) sums[n - from + 1] = sums[n - from] + bits[n];
    return sums;
}

}  // namespace

// The sum of `length` bits ending at n is the difference of two running sums; bits
// before the first count as 0, so a sum reaching before cycle 1 starts at it.
void moving_average(std::span<const std::uint8_t> bits, int length, std::size_t first,
                    std::span<double> outputs) {
    assert(first + outputs.size() <= bits.size());
    const auto span = static_cast<std::size_t>(length);
    const auto divisor = static_cast<double>(length);
    const std::size_t from = first >= span ? first + 1 - span : 0;
    const std::vector<std::int64_t> sums = running_sums(bits, from, first + outputs.size());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const std::size_t n = first + i;
        const std::size_t start = n + 1 >= from + span ? n + 1 - span : from;
        outputs[i] = static_cast<double>(sums[n + 1 - from] - sums[start - from]) / divisor;
    }
}

// The second average sums `length` of the first's sums, each a difference of running
// sums; the running sums of those sums make the second one difference too.
void sinc2_filter(std::span<const std::uint8_t> bits, int length, std::size_t first,
                  std::span<double> outputs) {
    assert(first + outputs.size() <= bits.size());
    const auto span = static_cast<std::size_t>(length);
    const double divisor = static_cast<double>(length) * length;
    const std::size_t end = first + outputs.size();
    const std::size_t from = first + 2 >= 2 * span ? first + 2 - 2 * span : 0;
    const std::vector<std::int64_t> sums = running_sums(bits, from, end);
    // averages[j - from] is the first average's sum at cycle j; its running sum before each.
    std::vector<std::int64_t> of_sums(end - from + 1);
    for (std::size_t j = from; j < end; ++j) {
        const std::size_t start = j + 1 >= from + span ? j + 1 - span : from;
        of_sums[j - from + 1] = of_sums[j - from] + (sums[j + 1 - from] - sums[start - from]);
    }
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const std::size_t n = first + i;
        const std::size_t start = n + 1 >= from + span ? n + 1 - span : from;
        outputs[i] = static_cast<double>(of_sums[n + 1 - from] - of_sums[start - from]) / divisor;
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
