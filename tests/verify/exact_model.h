// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two converters as exact arithmetic on integers, to prove the engine against.
// Nothing here calls the engine or lets the machine's floating point round: every sum
// is formed exactly in fixed point and rounded to binary32 (24-bit significand,
// subnormals down to 2^-149, overflow to infinity, ties to even) exactly where a
// converter stores a value. NaN and the infinities follow IEEE sums and comparisons.
//
// Coverage: this model is exact for every binary32 input, every word length 1 to 16
// and every cycle count 1 to 4096, and it is what the verifier runs on all 2^32
// patterns. Values are held in units of 2^unit with unit = min(exponent of the
// input's lowest bit, 0), so every value that can arise (the input, the feedback 0
// or +-1, each stored integrator) is a whole number of units. Their size is bounded
// in units_bound_bits(): at 30 cycles a 128-bit integer holds 2^-94 <= |x| < 2^118
// and zero, NaN and the infinities; a 192-bit integer the rest (the smallest
// normals, the subnormals, values near FLT_MAX). No range is left to a shortcut or
// an argument: the extremes get the wider integer. A store that would not fit throws
// instead of wrapping, so a wrong bound can never pass as an answer. MPFR
// (mpfr_oracle.h) checks this model on stratified samples of every sign and
// exponent, both sides of the 128/192-bit choice included. exact_modulator() extends
// the stream to the second order and to moving inputs of up to 65,536 finite samples.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "binary32.h"
#include "wide_int.h"

namespace verify {

// A value as a converter holds it: a binary32, finite values in units of 2^unit.
template <class Int>
struct Stored {
    Binary32::Kind kind = Binary32::Kind::finite;
    bool negative_infinity = false;
    Int units;  // signed; finite values only
    int unit = 0;

    bool finite() const { return kind == Binary32::Kind::finite; }
    // IEEE value >= 0: false for NaN and -inf, true for both zeros.
    bool at_least_zero() const {
        if (kind == Binary32::Kind::nan) return false;
        if (kind == Binary32::Kind::infinity) return !negative_infinity;
        return !units.negative();
    }
    // The bit pattern the value is stored as. Every NaN reads as the one quiet NaN;
    // a zero is +0, since no sum the converters form has only -0 terms.
    std::uint32_t pattern() const {
        if (kind == Binary32::Kind::nan) return 0x7FC00000;
        if (kind == Binary32::Kind::infinity) return negative_infinity ? 0xFF800000 : 0x7F800000;
        const bool negative = units.negative();
        const Int magnitude = negative ? -units : units;
        const std::uint32_t sign = negative ? 0x80000000 : 0;
        const int width = magnitude.bit_width();
        if (width == 0) return 0;
        const int binade = width - 1 + unit;
        if (binade < -126) {
            // Subnormal: the lowest bit weighs 2^-149, at or below the unit.
            return sign | static_cast<std::uint32_t>(magnitude.bits_from(0) << (unit - kMinExponent));
        }
        const std::uint64_t top = width >= kSignificandBits
                                      ? magnitude.bits_from(width - kSignificandBits)
                                      : magnitude.bits_from(0) << (kSignificandBits - width);
        return sign | static_cast<std::uint32_t>(binade + 127) << 23 |
               (static_cast<std::uint32_t>(top) & 0x7FFFFF);
    }
};

// Rounds an exact sum, in units of 2^unit, once to binary32.
template <class Int>
[[gnu::always_inline]] inline Stored<Int> store(const Int& sum, int unit) {
    const bool negative = sum.negative();
    Int magnitude = negative ? -sum : sum;
    int width = magnitude.bit_width();
    if (width == 0) return Stored<Int>{Binary32::Kind::finite, false, Int{}, unit};
    const int lowest_kept = std::max(width - 1 + unit - (kSignificandBits - 1), kMinExponent);
    const int dropped = lowest_kept - unit;
    if (dropped > 0) {
        // Adding just under half, plus the kept part's lowest bit, carries into the
        // kept part exactly when the dropped part is above half, or half and the kept
        // part odd: round to nearest, ties to even.
        const Int nudge = Int::low_ones(dropped - 1) + Int::shifted(magnitude.bit(dropped) ? 1 : 0, 0);
        magnitude = (magnitude + nudge).cleared_below(dropped);
        width = magnitude.bit_width();
    }
    if (width - 1 + unit > kMaxBinade) return Stored<Int>{Binary32::Kind::infinity, negative, Int{}, unit};
    // Room for the next sum of two such values without wrapping.
    if (width > Int::kBits - 3) throw std::overflow_error("exact model: a sum outgrew its integer");
    return Stored<Int>{Binary32::Kind::finite, false, negative ? -magnitude : magnitude, unit};
}

// a + b rounded once, with IEEE rules for NaN and the infinities.
template <class Int>
Stored<Int> store_sum(const Stored<Int>& a, const Stored<Int>& b) {
    if (a.finite() && b.finite()) return store(a.units + b.units, a.unit);
    const bool nan = a.kind == Binary32::Kind::nan || b.kind == Binary32::Kind::nan ||
                     (!a.finite() && !b.finite() && a.negative_infinity != b.negative_infinity);
    if (nan) return Stored<Int>{Binary32::Kind::nan, false, Int{}, a.unit};
    return a.finite() ? b : a;
}

// The binary32 input as a stored value in units of 2^unit (unit at or below its lowest bit).
template <class Int>
Stored<Int> stored_input(const Binary32& x, int unit) {
    if (x.kind != Binary32::Kind::finite) return Stored<Int>{x.kind, x.negative, Int{}, unit};
    if (x.is_zero()) return Stored<Int>{Binary32::Kind::finite, false, Int{}, unit};
    const Int magnitude = Int::shifted(x.significand, x.exponent - unit);
    return Stored<Int>{Binary32::Kind::finite, false, x.negative ? -magnitude : magnitude, unit};
}

// Exact IEEE x >= t * 2^t_unit for t >= 0 below 2^63.
inline bool at_least(const Binary32& x, std::uint64_t t, int t_unit) {
    if (x.kind == Binary32::Kind::nan) return false;
    if (x.kind == Binary32::Kind::infinity) return !x.negative;
    if (x.is_zero() || x.negative) return t == 0 && (x.is_zero() || !x.negative);
    if (t == 0) return true;
    const int t_binade = static_cast<int>(std::bit_width(t)) - 1 + t_unit;
    if (x.binade() != t_binade) return x.binade() > t_binade;
    // Same binade: both significands below 2^64 once brought to the finer unit.
    const int unit = std::min(x.exponent, t_unit);
    return (std::uint64_t{x.significand} << (x.exponent - unit)) >= (t << (t_unit - unit));
}

// The code of an N-bit successive approximation with full scale 1.0: step k sets cell
// N - k, the threshold is the sum of 2^(j - N) over the set cells j from the lowest,
// rounded to binary32 after each cell, and the cell stays set if x >= threshold.
inline std::uint32_t exact_sar_code(const Binary32& x, int bits) {
    using Int = Int128;  // a threshold is below 2^bits units of 2^-bits
    std::uint32_t code = 0;
    for (int step = 1; step <= bits; ++step) {
        const std::uint32_t trial = code | std::uint32_t{1} << (bits - step);
        Stored<Int> threshold = store(Int{}, -bits);
        for (int cell = 0; cell < bits; ++cell) {
            if (((trial >> cell) & 1) != 0)
                threshold = store(threshold.units + Int::power_of_two(cell), -bits);
        }
        if (at_least(x, threshold.units.bits_from(0), -bits)) code = trial;
    }
    return code;
}

// A bound, in bits, on every value of the stream in units of 2^unit. Each store
// multiplies a magnitude by at most 1 + 2^-24 and adds at most 2^-150, so after k
// cycles |integrator| < k (|x| + 1) 1.0003 + 2^-137 for k <= 4096, and the sum a
// cycle forms is below that plus |x| + 1.
inline int units_bound_bits(const Binary32& x, int cycles, int unit) {
    const int x_bits = x.kind == Binary32::Kind::finite && !x.is_zero() ? std::max(x.binade(), 0) + 1 : 1;
    return static_cast<int>(std::bit_width(static_cast<unsigned>(cycles) + 1)) + x_bits + 2 - unit;
}

// The delta-sigma modulator: the integrator starts at +0; each cycle stores
// integrator + x + feedback rounded once, its bit is integrator >= 0, and the next
// feedback is -1 after a 1 and 0 after a 0. sink(bit, stored) sees every cycle.
template <class Int, class Sink>
void exact_stream_with(const Binary32& x, int unit, int first_feedback, int cycles, Sink&& sink) {
    const Stored<Int> input = stored_input<Int>(x, unit);
    Stored<Int> integrator = store(Int{}, unit);
    int feedback = first_feedback;
    if (!input.finite()) {
        for (int cycle = 0; cycle < cycles; ++cycle) {
            integrator = store_sum(integrator, input);
            const bool high = integrator.at_least_zero();
            sink(high, integrator);
        }
        return;
    }
    // A finite input: once the integrator overflows it stays infinite, since it only
    // ever has finite values added to it.
    const Int one = Int::power_of_two(-unit);
    const Int addends[3] = {input.units + -one, input.units, input.units + one};
    for (int cycle = 0; cycle < cycles; ++cycle) {
        if (integrator.finite()) integrator = store(integrator.units + addends[feedback + 1], unit);
        const bool high = integrator.at_least_zero();
        feedback = high ? -1 : 0;
        sink(high, integrator);
    }
}

template <class Sink>
void exact_stream(const Binary32& x, int first_feedback, int cycles, Sink&& sink) {
    const int unit = x.kind == Binary32::Kind::finite && !x.is_zero() ? std::min(x.exponent, 0) : 0;
    const int bound = units_bound_bits(x, cycles, unit);
    if (bound > Int192::kBits - 3) throw std::overflow_error("exact model: stream too long for its integers");
    if (bound <= Int128::kBits - 3) {
        exact_stream_with<Int128>(x, unit, first_feedback, cycles, sink);
    } else {
        exact_stream_with<Int192>(x, unit, first_feedback, cycles, sink);
    }
}

// The modulator of order 1 or 2 on a moving input, one finite binary32 sample a
// cycle, taken as given: from integrators at +0 and first_feedback, each cycle stores
// u1 + x + v and then, at order 2, u2 + u1 + v (the u1 just stored), each rounded
// once; the bit is the last integrator >= 0 and the next v is -1 after a 1 and 0
// after a 0. sink(bit, u1, u2) sees every cycle; u2 stays 0 at order 1.
template <class Int, class Sink>
void exact_modulator_with(int order, std::span<const Binary32> samples, int unit, int first_feedback,
                          Sink&& sink) {
    const Int one = Int::power_of_two(-unit);
    Stored<Int> first = store(Int{}, unit);
    Stored<Int> second = store(Int{}, unit);
    int feedback = first_feedback;
    for (const Binary32& x : samples) {
        const Int fed_back = feedback == 0 ? Int{} : (feedback > 0 ? one : -one);
        first = store(first.units + stored_input<Int>(x, unit).units + fed_back, unit);
        if (order == 2) second = store(second.units + first.units + fed_back, unit);
        const bool high = (order == 2 ? second : first).at_least_zero();
        feedback = high ? -1 : 0;
        sink(high, first, second);
    }
}

template <class Sink>
void exact_modulator(int order, std::span<const Binary32> samples, int first_feedback, Sink&& sink) {
    if (order != 1 && order != 2) throw std::invalid_argument("exact model: the order is 1 or 2");
    int unit = 0;
    Binary32 widest;
    for (const Binary32& x : samples) {
        if (x.kind != Binary32::Kind::finite)
            throw std::invalid_argument("exact model: a sample is not finite");
        if (x.is_zero()) continue;
        unit = std::min(unit, std::min(x.exponent, 0));
        if (widest.is_zero() || x.binade() > widest.binade()) widest = x;
    }
    // The second integrator sums the first, so its bound grows by the cycles once more.
    const int cycles = static_cast<int>(samples.size());
    const int bound =
        units_bound_bits(widest, cycles, unit) +
        (order == 2 ? static_cast<int>(std::bit_width(static_cast<unsigned>(cycles) + 1)) + 1 : 0);
    if (bound > Int192::kBits - 3) throw std::overflow_error("exact model: stream too long for its integers");
    if (bound <= Int128::kBits - 3) {
        exact_modulator_with<Int128>(order, samples, unit, first_feedback, sink);
    } else {
        exact_modulator_with<Int192>(order, samples, unit, first_feedback, sink);
    }
}

}  // namespace verify
