// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_conversion.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace verify {

namespace {

// Maps every NaN to one pattern and leaves the rest alone: 0xFFC00001 becomes 0x7FC00000, while
// infinity, with a zero fraction, stays. +0 and -0 remain different.
std::uint32_t comparable(std::uint32_t pattern) {
    const bool nan = (pattern & 0x7F800000) == 0x7F800000 && (pattern & 0x7FFFFF) != 0;
    return nan ? 0x7FC00000 : pattern;
}

// The first cycle at which the two differ, or -1.
int first_difference(const RecordedConversion& a, const RecordedConversion& b) {
    const bool integrators = a.keeps_integrators() && b.keeps_integrators();
    const int shared = std::min(a.cycles(), b.cycles());
    for (int cycle = 0; cycle < shared; ++cycle) {
        if (a.bit(cycle) != b.bit(cycle)) return cycle;
        if (integrators && comparable(a.integrator(cycle)) != comparable(b.integrator(cycle))) return cycle;
    }
    // When one stream is a prefix of the other, the difference is the first cycle that only the
    // longer one has.
    return a.cycles() == b.cycles() ? -1 : shared;
}

// The code in binary, then up to 64 cycles of the stream from a little before the
// cycle shown, and that cycle's integrator.
std::string describe(const RecordedConversion& conversion, int bits, int shown_cycle) {
    std::string text = "code ";
    for (int bit = bits - 1; bit >= 0; --bit) text += ((conversion.code() >> bit) & 1) != 0 ? '1' : '0';
    // Cycle 100 of a long stream shows cycles 92 to 155, counted from 0. A shown_cycle of -1
    // starts at 0, and the inner minimum keeps the start inside a stream shorter than the other.
    const int from = std::max(0, std::min(shown_cycle, conversion.cycles()) - 8);
    const int to = std::min(conversion.cycles(), from + 64);
    text += ", " + std::to_string(conversion.cycles()) + " cycles, stream";
    // Cycles count from 0 in the code and from 1 in the text.
    if (from > 0) text += " from cycle " + std::to_string(from + 1);
    text += ' ';
    for (int cycle = from; cycle < to; ++cycle) text += conversion.bit(cycle) ? '1' : '0';
    // shown_cycle is -1 when only the codes differ, and equals cycles() for the shorter of two
    // streams; neither has an integrator to show.
    if (conversion.keeps_integrators() && shown_cycle >= 0 && shown_cycle < conversion.cycles()) {
        const std::uint32_t pattern = conversion.integrator(shown_cycle);
        char line[96];
        // Nine significant digits are enough to tell any two binary32 values apart.
        std::snprintf(line, sizeof line, ", integrator after cycle %d 0x%08X (%.9g)", shown_cycle + 1,
                      static_cast<unsigned>(pattern), static_cast<double>(std::bit_cast<float>(pattern)));
        text += line;
    }
    return text;
}

}  // namespace

std::optional<Mismatch> compare(std::uint32_t input, int bits, const RecordedConversion& expected,
                                const RecordedConversion& got) {
    // This test compares raw patterns, so two NaNs with different payloads fail it and go on to
    // the slower search.
    if (expected.same_as(got)) return std::nullopt;
    const int cycle = first_difference(expected, got);
    // Equal codes and no differing cycle mean that only NaN payloads differed, which is no
    // mismatch. Differing codes are reported even when the streams agree.
    if (expected.code() == got.code() && cycle < 0) return std::nullopt;
    return Mismatch{input, bits, expected.cycles(), describe(expected, bits, cycle),
                    describe(got, bits, cycle)};
}

}  // namespace verify
