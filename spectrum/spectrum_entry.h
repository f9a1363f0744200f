// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "spectrum.h"

namespace spectrum {

// What the command line asks of the spectrum library: the record of bits, and for the
// in-band ratio the modulator's input, sample by sample, and the oversampling ratio
// (0: no ratio).
struct SpectrumQuery {
    std::span<const double> samples;
    std::span<const double> input;
    int osr = 0;
};

struct SpectrumResult {
    Spectrum spectrum;
    std::optional<double> sqnr_db;  // given an oversampling ratio and the input
};

}  // namespace spectrum

namespace spectrum {

// The one function the spectrum library exports, found by its name. The command line
// loads the library only for --spectrum, so that no other mode loads FFTW. False for
// a record it cannot transform (of odd length, or shorter than 8, or an input of
// another length).
using SpectrumEntry = bool (*)(const SpectrumQuery* query, SpectrumResult* result);
inline constexpr const char* kSpectrumEntryName = "kelvasto_spectrum";
inline constexpr const char* kSpectrumLibraryName = "libkelvasto-spectrum.so";

}  // namespace spectrum
