// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_entry.h"

#include <stdexcept>

// Runs one analysis behind a C-linkage entry point: the record is transformed into the result's
// spectrum, and the in-band ratio is then taken from that spectrum.
extern "C" __attribute__((visibility("default"))) bool kelvasto_spectrum(const spectrum::SpectrumQuery* query,
                                                                         spectrum::SpectrumResult* result);

bool kelvasto_spectrum(const spectrum::SpectrumQuery* query, spectrum::SpectrumResult* result) {
    try {
        spectrum::Analyser analyser(query->samples.size());
        analyser.run(query->samples, result->spectrum);
    } catch (const std::invalid_argument&) {
        return false;
    }
    // Comes after the transform because it reads its output; an osr of 0 clears the ratio.
    result->sqnr_db =
        query->osr > 0 ? spectrum::in_band_sqnr(result->spectrum, query->tone_bin, query->osr) : std::nullopt;
    return true;
}
