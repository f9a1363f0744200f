// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The bits turned back into the signal, one output a cycle, from a filter that
// starts empty (the bits before cycle 1 count as 0).
// The moving average of the last `length` bits.
std::vector<double> moving_average(std::span<const std::uint8_t> bits, int length);
// The sinc² filter: two moving averages of `length` one after the other, a triangle
// of weights over 2 length - 1 bits, with a gain of 1 at 0 Hz; nothing is decimated.
std::vector<double> sinc2_filter(std::span<const std::uint8_t> bits, int length);
// The same into outputs as long as the bits, which a record made again can keep.
void moving_average(std::span<const std::uint8_t> bits, int length, std::span<double> outputs);
void sinc2_filter(std::span<const std::uint8_t> bits, int length, std::span<double> outputs);
// The outputs of cycles first + 1 to first + outputs.size() alone, equal to those of the
// whole run, from the bits of those cycles and of the filter's span before them: a
// window of a long stream shows its filters without filtering the whole stream.
void moving_average(std::span<const std::uint8_t> bits, int length, std::size_t first,
                    std::span<double> outputs);
void sinc2_filter(std::span<const std::uint8_t> bits, int length, std::size_t first,
                  std::span<double> outputs);

}  // namespace engine
