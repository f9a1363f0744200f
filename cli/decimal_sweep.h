#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cli {

// The inputs of a sweep, stepped in decimal: FROM, FROM + STEP, ... up to TO
// inclusive, each an exact decimal written out as a user would type it (0, 0.01,
// 0.02, ...), never an accumulated float.
class DecimalSweep {
public:
    static constexpr std::uint64_t kMaxRows = 10'000'000;

    // Throws std::invalid_argument, with a message for the user, for a text that is
    // no plain decimal number, a STEP of 0, a STEP leading away from TO, or more
    // than kMaxRows rows.
    DecimalSweep(const std::string& from, const std::string& to, const std::string& step);

    std::uint64_t rows() const { return rows_; }
    // The input of row 0 to rows() - 1, in plain decimal with no trailing zeros.
    std::string row_text(std::uint64_t row) const;
    // The most characters any row's text can have.
    std::size_t widest_text() const;

private:
    __int128 from_ = 0;  // every value in units of 10^-scale_
    __int128 step_ = 0;
    __int128 to_ = 0;
    int scale_ = 0;
    std::uint64_t rows_ = 0;
};

}  // namespace cli
