// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second, slower oracle on MPFR: binary32 emulated with 24-bit precision, the
// exponent range of binary32 and mpfr_subnormalize, each sum rounded once by MPFR
// itself. It shares nothing with the integer model, so the two check each other.
// At a few microseconds an input it serves samples, not all 2^32 patterns.

#include <cstdint>
#include <vector>

namespace verify {

struct OracleConversion {
    std::uint32_t code = 0;
    std::vector<bool> bits;
    std::vector<std::uint32_t> integrators;  // stored patterns; every NaN as 0x7FC00000
};

OracleConversion mpfr_conversion(std::uint32_t input, int bits, int cycles);

// Whether MPFR keeps its exponent range per thread, so conversions may run in parallel.
bool oracle_thread_safe();

}  // namespace verify
