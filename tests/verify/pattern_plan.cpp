// SPDX-License-Identifier: GPL-3.0-or-later
#include "pattern_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace verify {

namespace {
// A run over all 2^32 patterns makes 4096 chunks of this size.
constexpr std::uint64_t kChunkPatterns = std::uint64_t{1} << 20;
// The 23 fraction bits: patterns in one stratum differ only in these.
constexpr std::uint64_t kStratumPatterns = std::uint64_t{1} << 23;
}  // namespace

std::vector<Chunk> every_pattern(int bits, int cycles, std::uint32_t first, std::uint32_t last) {
    std::vector<Chunk> chunks;
    // The 64-bit counter lets the loop end when last is 0xFFFFFFFF, where a 32-bit one would wrap
    // to 0. If first is above last the plan is empty.
    for (std::uint64_t start = first; start <= last; start += kChunkPatterns) {
        // The final chunk is cut to what remains: 0 to 0x3F800000 gives 1016 full chunks and one
        // of a single pattern.
        const std::uint64_t count = std::min<std::uint64_t>(kChunkPatterns, std::uint64_t{last} - start + 1);
        chunks.push_back(
            Chunk{bits, cycles, static_cast<std::uint32_t>(start), 1, static_cast<std::uint32_t>(count)});
    }
    return chunks;
}

std::vector<Chunk> stratified_sample(int bits, const std::vector<int>& cycles_by_stratum,
                                     std::uint32_t per_stratum, std::uint32_t uncovered_from) {
    std::vector<Chunk> chunks;
    for (std::uint64_t stratum = 0; stratum < 512; ++stratum) {
        const std::uint64_t base = stratum * kStratumPatterns;
        const std::uint64_t last = base + kStratumPatterns - 1;
        const std::uint64_t first = std::max<std::uint64_t>(base, uncovered_from);
        if (first > last) continue;
        // The modulo needs at least one entry in cycles_by_stratum.
        const int cycles = cycles_by_stratum[stratum % cycles_by_stratum.size()];
        // For a whole stratum and per_stratum 1000, 8388608 / 1000 is 8388, made odd as 8389,
        // which gives 1000 patterns. A per_stratum of 0 counts as 1.
        const std::uint64_t stride = ((last - first + 1) / std::max<std::uint32_t>(per_stratum, 1)) | 1;
        const std::uint64_t count = (last - first) / stride + 1;
        chunks.push_back(Chunk{bits, cycles, static_cast<std::uint32_t>(first),
                               static_cast<std::uint32_t>(stride), static_cast<std::uint32_t>(count)});
        // The stride seldom lands on the last pattern, so it gets its own chunk, but only when it
        // is not already covered.
        if (first + (count - 1) * stride != last)
            chunks.push_back(Chunk{bits, cycles, static_cast<std::uint32_t>(last), 1, 1});
    }
    return chunks;
}

std::vector<Chunk> thresholds_and_neighbours(int bits, int cycles) {
    // Threshold 0 is handled apart because -0 is not the pattern before +0: these chunks hold -0,
    // then +0 and the smallest subnormal.
    std::vector<Chunk> chunks{Chunk{bits, cycles, 0x80000000, 1, 1}, Chunk{bits, cycles, 0, 1, 2}};
    const std::uint32_t levels = std::uint32_t{1} << bits;
    for (std::uint32_t k = 1; k <= levels; ++k) {
        // k / 2^bits is exact in binary32, k having at most 17 significant bits.
        const auto threshold = std::bit_cast<std::uint32_t>(std::ldexp(static_cast<float>(k), -bits));
        // Neighbouring positive patterns are neighbouring values. The last threshold, 1.0, gives
        // 0x3F7FFFFF to 0x3F800001.
        chunks.push_back(Chunk{bits, cycles, threshold - 1, 1, 3});
    }
    return chunks;
}

std::vector<Chunk> random_sample_below_one(int bits, int cycles, std::uint32_t per_binade,
                                           std::uint32_t seed) {
    std::mt19937 draw(seed);
    std::vector<Chunk> chunks;
    // 0x3F800000 >> 23 is 127, so the exponent fields run from 0 to 126, the last covering [0.5,
    // 1).
    for (std::uint32_t binade = 0; binade < kLastPatternOfOne >> 23; ++binade) {
        for (std::uint32_t i = 0; i < per_binade; ++i) {
            // Masking the generator's raw output avoids a standard distribution, whose results may
            // differ between libraries. A pattern may be drawn twice.
            const auto fraction = static_cast<std::uint32_t>(draw() & 0x7FFFFF);
            chunks.push_back(Chunk{bits, cycles, binade << 23 | fraction, 1, 1});
        }
    }
    return chunks;
}

std::uint64_t pattern_count(const std::vector<Chunk>& chunks) {
    // The sum is 64 bits wide because a full plan holds 2^32 patterns. Patterns that occur in
    // several chunks count each time.
    std::uint64_t total = 0;
    for (const Chunk& chunk : chunks) total += chunk.count;
    return total;
}

}  // namespace verify
