// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What one conversion produced, as the verifier compares it: the final code, each
// cycle's bit and, when asked for, each stored integrator.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace verify {

class RecordedConversion {
public:
    explicit RecordedConversion(bool keep_integrators) : keep_integrators_(keep_integrators) {}

    // Begins a conversion of up to the given number of cycles.
    void start(std::uint32_t code, int cycles) {
        code_ = code;
        cycles_ = 0;
        capacity_ = cycles;
        const auto capacity = static_cast<std::size_t>(cycles);
        bits_.assign((capacity + 63) / 64, 0);
        if (keep_integrators_) integrators_.resize(capacity);
    }
    // Records the next cycle; the converters run exactly the cycles they were asked for,
    // and a run that goes on past them throws instead of writing beyond its room.
    void record(bool bit, std::uint32_t integrator_pattern) {
        if (cycles_ >= capacity_) throw std::length_error("a conversion ran more cycles than asked for");
        const auto cycle = static_cast<std::size_t>(cycles_);
        bits_[cycle / 64] |= std::uint64_t{bit ? 1U : 0U} << (cycle % 64);
        if (keep_integrators_) integrators_[cycle] = integrator_pattern;
        ++cycles_;
    }
    bool keeps_integrators() const { return keep_integrators_; }
    std::uint32_t code() const { return code_; }
    int cycles() const { return cycles_; }
    bool bit(int cycle) const {
        const auto index = static_cast<std::size_t>(cycle);
        return ((bits_[index / 64] >> (index % 64)) & 1) != 0;
    }
    std::uint32_t integrator(int cycle) const { return integrators_[static_cast<std::size_t>(cycle)]; }

    // The quick test for the usual case, before a cycle-by-cycle search: the same
    // code, cycles, bits and integrator patterns.
    bool same_as(const RecordedConversion& other) const {
        const auto words = static_cast<std::size_t>(cycles_ + 63) / 64;
        const auto cycles = static_cast<std::size_t>(cycles_);
        return code_ == other.code_ && cycles_ == other.cycles_ &&
               std::equal(bits_.begin(), bits_.begin() + static_cast<std::ptrdiff_t>(words),
                          other.bits_.begin()) &&
               (!keep_integrators_ || !other.keep_integrators_ ||
                std::equal(integrators_.begin(), integrators_.begin() + static_cast<std::ptrdiff_t>(cycles),
                           other.integrators_.begin()));
    }

private:
    bool keep_integrators_;
    std::uint32_t code_ = 0;
    int cycles_ = 0;
    int capacity_ = 0;
    std::vector<std::uint64_t> bits_;
    std::vector<std::uint32_t> integrators_;
};

struct Mismatch {
    std::uint32_t input = 0;
    int bits = 0;
    int cycles = 0;
    std::string expected;
    std::string got;
};

// Nothing when the two agree on the code, the number of cycles, every bit and, if
// both kept them, every integrator (any NaN equals any NaN).
std::optional<Mismatch> compare(std::uint32_t input, int bits, const RecordedConversion& expected,
                                const RecordedConversion& got);

}  // namespace verify
