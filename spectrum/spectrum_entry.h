// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>

#include "spectrum.h"

namespace spectrum {

// What the command line asks of the spectrum library: the record, and for the
// in-band ratio the tone's bin and the oversampling ratio (0: no ratio).
struct SpectrumQuery {
    std::span<const double> samples;
    std::size_t tone_bin = 0;
    int osr = 0;
};

struct SpectrumResult {
    Spectrum spectrum;
    std::optional<double> sqnr_db;  // given an oversampling ratio whose band holds the tone
};

}  // namespace spectrum

namespace spectrum {

// The one function the spectrum library exports, found by its name. The command line
// loads the library only for --spectrum, so that no other mode loads FFTW. False for
// a record it cannot transform (of odd length, or shorter than 8).
using SpectrumEntry = bool (*)(const SpectrumQuery* query, SpectrumResult* result);
inline constexpr const char* kSpectrumEntryName = "kelvasto_spectrum";
inline constexpr const char* kSpectrumLibraryName = "libkelvasto-spectrum.so";

}  // namespace spectrum
