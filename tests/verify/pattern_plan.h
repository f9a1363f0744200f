// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which bit patterns a verification run covers: whole ranges, and stratified
// samples with a share of every sign and exponent.

#include <cstdint>
#include <vector>

namespace verify {

// Patterns first, first + stride, ... (count of them), converted with the given
// word length and cycle count.
struct Chunk {
    int bits = 8;
    int cycles = 30;
    std::uint32_t first = 0;
    std::uint32_t stride = 1;
    std::uint32_t count = 0;

    std::uint32_t pattern(std::uint32_t index) const { return first + index * stride; }
};

inline constexpr std::uint32_t kLastPatternOfOne = 0x3F800000;  // 1.0f; 0x00000000 is +0

// Every pattern from first to last, in chunks small enough to share among threads.
std::vector<Chunk> every_pattern(int bits, int cycles, std::uint32_t first, std::uint32_t last);

// From each of the 512 strata (sign and biased exponent, 2^23 patterns each) about
// per_stratum patterns spread evenly with an odd stride, so the low significand bits
// vary, plus the stratum's first and last pattern. Patterns below uncovered_from are
// left out, for runs that check them all anyway. Stratum s runs
// cycles_by_stratum[s % size] cycles.
std::vector<Chunk> stratified_sample(int bits, const std::vector<int>& cycles_by_stratum,
                                     std::uint32_t per_stratum, std::uint32_t uncovered_from = 0);

// Every threshold k / 2^bits of [0, 1] with the binary32 patterns on either side of
// it (-0 below 0, the pattern above 1.0 past 1), where a comparison that is off by
// the least amount decides a different bit.
std::vector<Chunk> thresholds_and_neighbours(int bits, int cycles);

// From each binade below 1.0 (2^23 patterns each, the subnormals one of them)
// per_binade patterns drawn from a Mersenne twister of the given seed: the same
// patterns on every machine, in no lattice the other samples share.
std::vector<Chunk> random_sample_below_one(int bits, int cycles, std::uint32_t per_binade,
                                           std::uint32_t seed);

std::uint64_t pattern_count(const std::vector<Chunk>& chunks);

}  // namespace verify
