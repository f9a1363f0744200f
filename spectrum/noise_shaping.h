// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "spectrum.h"

namespace spectrum {

// The ideal noise transfer of a modulator of order L, |1 - z^-1|^(2L) at z = e^(j 2 pi f),
// in dB: 20 L log10(2 sin(pi f)), rising 20 L dB a decade well below the clock.
double noise_transfer_db(int order, double frequency);

// The level of each bin, in dBFS, that a white quantisation error of power 1/12 (a step
// of the whole full scale, 0 to 1) reads in a spectrum of `length` samples: 10 log10(2/N).
// Each bin holds sum(w^2) = 3N/8 of the error's power through the Hann window, and the
// spectrum's scale (2 / sum(w) / 0.5)^2 = 64/N^2 makes that 24/N of it, so 2/N of 1/12.
double white_error_level_dbfs(std::size_t length);
// The ideal modulator's noise in such a spectrum, unfitted: that white error shaped by
// |1 - z^-1|^(2L), white_error_level_dbfs(length) + noise_transfer_db(order, frequency).
double ideal_noise_dbfs(int order, double frequency, std::size_t length);

// How far a measured spectrum's floor lies above the ideal noise: the mean, over bins 3
// to length/8 but the tone's bin and its neighbours, of the measured level less
// ideal_noise_dbfs(), in dB.
double noise_transfer_offset_db(const Spectrum& spectrum, int order, std::size_t tone_bin);
// ideal_noise_dbfs() at those bins of a record of that length, bin k at [k]: a caller
// that measures many spectra of one length and order against it makes it once.
std::vector<double> noise_transfer_bins(int order, std::size_t length);
// The same offset with the curve made before by noise_transfer_bins() for the spectrum's length.
double noise_transfer_offset_db(const Spectrum& spectrum, std::span<const double> curve_db,
                                std::size_t tone_bin);

// The textbook in-band SQNR of a one-bit modulator of order L at oversampling ratio
// R for a sine of amplitude A (0.5 is full scale): the sine's power A^2/2 over the
// in-band part of the white error of power 1/12 shaped by |1 - z^-1|^(2L),
//   10 log10((A^2 / 2) / ((1/12) pi^(2L) / (2L + 1) R^-(2L + 1))),
// about 9 dB more for each doubling of R at order 1 and 15 at order 2. The step is the
// whole full scale, so the largest sine is half a step: 1.76 dB at R = 1 and L = 0.
double textbook_sqnr_db(int order, int osr, double amplitude);

// An ideal N-bit converter sampling the same sine: 6.02 N + 1.76 + 20 log10(A / 0.5) dB.
double successive_approximation_sqnr_db(int bits, double amplitude);

}  // namespace spectrum
