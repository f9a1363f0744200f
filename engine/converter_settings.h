// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace engine {

// The two settings a teacher may change: the successive-approximation word length
// and the number of delta-sigma clock cycles. The defaults are the main window's.
struct ConverterSettings {
    static constexpr int kMinBits = 1;
    static constexpr int kMaxBits = 16;  // the 17-cell register has room for 16
    static constexpr int kMinCycles = 1;
    static constexpr int kMaxCycles = 4096;

    int bits = 8;
    int cycles = 30;

    bool valid() const {
        return bits >= kMinBits && bits <= kMaxBits && cycles >= kMinCycles && cycles <= kMaxCycles;
    }
    // Throws std::invalid_argument unless valid().
    void require_valid() const {
        if (!valid()) throw std::invalid_argument("bits must be 1 to 16 and cycles 1 to 4096");
    }
    friend bool operator==(const ConverterSettings&, const ConverterSettings&) = default;
};

// The input every window and document starts from when given none.
inline constexpr const char* kDefaultInputText = "0.3";

}  // namespace engine
