// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs checks over a plan of patterns on all the threads asked for and tallies them.

#include <cstdint>
#include <string>
#include <vector>

#include "pattern_plan.h"
#include "recorded_conversion.h"

namespace verify {

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t mismatches = 0;
    std::vector<Mismatch> first;      // the lowest few, by word length and input
    std::vector<std::string> errors;  // a check that could not run
};

inline constexpr std::size_t kMismatchesShown = 8;

// The engine's successive approximation and bit stream against the exact model:
// code and bits, and every stored integrator when compare_integrators is set.
Tally engine_against_model(const std::vector<Chunk>& plan, bool compare_integrators, int threads);

// The exact model against MPFR: code, bits and every stored integrator.
Tally model_against_mpfr(const std::vector<Chunk>& plan, int threads);

}  // namespace verify
