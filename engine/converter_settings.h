#pragma once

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
    friend bool operator==(const ConverterSettings&, const ConverterSettings&) = default;
};

}  // namespace engine
