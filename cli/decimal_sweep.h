// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cli {

// The inputs of a sweep, stepped in decimal: FROM, FROM + STEP, ... up to TO
// inclusive, each an exact decimal written out as a user would type it (0, 0.01,
// 0.02, ...), never an accumulated float. FROM, TO and STEP are read as --report
// reads a text, exponents and full-width forms included.
class DecimalSweep {
public:
    static constexpr std::uint64_t kMaxRows = 10'000'000;
    // The most digits from the highest non-zero digit of FROM, TO and STEP down to
    // the lowest digit of the finest of them: the rows are then exact integers of
    // at most this many digits in units of that lowest digit, which add and
    // multiply within 128 bits (10^36 < 2^127 / 100).
    static constexpr int kMaxDigits = 36;
    // The places a single-precision value's exact digits take: 10^38 for the
    // largest, 10^-149 for the smallest. No digit of a sweep lies outside them.
    static constexpr int kHighestPlace = 38;
    static constexpr int kLowestPlace = -149;

    // Throws std::invalid_argument, with a one-line message for the user in the
    // language of the run, for a
    // text that is no number, a STEP of 0, more than kMaxDigits digits, a digit
    // outside kHighestPlace to kLowestPlace, a STEP leading away from TO, more than
    // kMaxRows rows, or a first or last row that is too large for single precision.
    // Every row between the first and the last reads as a single-precision value.
    DecimalSweep(const std::string& from, const std::string& to, const std::string& step);

    std::uint64_t rows() const { return rows_; }
    // The input of row 0 to rows() - 1: FROM as given, then plain decimals with no
    // trailing zeros and no exponent.
    std::string row_text(std::uint64_t row) const;
    // The most terminal columns any row's text takes.
    std::size_t widest_text() const;

private:
    std::string first_;  // FROM as given
    __int128 from_ = 0;  // every value in units of 10^-scale_
    __int128 step_ = 0;
    __int128 to_ = 0;
    int scale_ = 0;
    std::uint64_t rows_ = 0;
};

}  // namespace cli
