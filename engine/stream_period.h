// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// A bit stream that settles into a repeating pattern: an idle tone. For a constant
// input of p/q the first-order stream repeats every q cycles (0.4: 10100 … every 5).
struct StreamPeriod {
    std::size_t period = 0;       // cycles in one pattern
    std::size_t first_cycle = 0;  // index of the first bit from which the stream repeats to its end
};

// The shortest period with which the stream repeats, from some bit to its end, at
// least `repeats` times over its last half; none for a stream that does not (a
// moving input's). Linear in the stream's length.
std::optional<StreamPeriod> repeating_period(std::span<const std::uint8_t> bits, std::size_t repeats = 4);

}  // namespace engine
