// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_period.h"

#include <vector>

namespace engine {

std::optional<StreamPeriod> repeating_period(std::span<const std::uint8_t> bits, std::size_t repeats) {
    const std::span<const std::uint8_t> tail = bits.subspan(bits.size() / 2);
    const std::size_t length = tail.size();
    if (length < 2 || repeats < 1) return std::nullopt;
    // The prefix function: border[i] is the longest proper prefix of tail[0..i]
    // that is also its suffix; the tail's shortest period is its length less the
    // whole tail's border.
    std::vector<std::size_t> border(length, 0);
    for (std::size_t i = 1; i < length; ++i) {
        std::size_t k = border[i - 1];
        while (k > 0 && tail[i] != tail[k]) k = border[k - 1];
        if (tail[i] == tail[k]) ++k;
        border[i] = k;
    }
    const std::size_t period = length - border.back();
    if (period * repeats > length) return std::nullopt;
    // The pattern reaches back from the tail as far as each bit equals the one a period on.
    std::size_t first = bits.size() / 2;
    while (first > 0 && bits[first - 1] == bits[first - 1 + period]) --first;
    return StreamPeriod{period, first};
}

}  // namespace engine
