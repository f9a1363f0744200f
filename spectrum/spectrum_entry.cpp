// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum_entry.h"

#include <stdexcept>

// Carries out one query with a single analyser planned for the record's length: the bits' spectrum
// first, then, for a positive ratio, the input's and the error's, from which the in-band figure
// comes.
extern "C" __attribute__((visibility("default"))) bool kelvasto_spectrum(const spectrum::SpectrumQuery* query,
                                                                         spectrum::SpectrumResult* result);

bool kelvasto_spectrum(const spectrum::SpectrumQuery* query, spectrum::SpectrumResult* result) {
    result->sqnr_db.reset();
    try {
        spectrum::Analyser analyser(query->samples.size());
        analyser.run(query->samples, result->spectrum);
        // Without a ratio the input is never read, so it may be empty.
        if (query->osr <= 0) return true;
        spectrum::Spectrum input, error;
        analyser.run(query->input, input);
        analyser.run_error(query->samples, query->input, error);
        result->sqnr_db = spectrum::in_band_sqnr(input, error, query->osr);
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}
