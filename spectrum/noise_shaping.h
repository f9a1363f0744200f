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

// How far the ideal curve is moved to lie on a measured spectrum: the mean, over
// bins 3 to length/8 but the tone's bin and its neighbours, of the measured level
// less the curve, in dB. The curve's shape is the textbook's; only its height is fitted.
double noise_transfer_offset_db(const Spectrum& spectrum, int order, std::size_t tone_bin);
// The curve at those bins of a record of that length, bin k at [k]: a caller that fits
// the curve to many spectra of one length and order makes it once.
std::vector<double> noise_transfer_bins(int order, std::size_t length);
// The same offset with the curve made before by noise_transfer_bins() for the spectrum's length.
double noise_transfer_offset_db(const Spectrum& spectrum, std::span<const double> curve_db,
                                std::size_t tone_bin);

// The textbook in-band SQNR of a one-bit modulator of order L at oversampling ratio
// R for a sine of amplitude A (0.5 is full scale):
//   6.02 + 1.76 - 10 log10(pi^(2L) / (2L + 1)) + (2L + 1) 10 log10(R) + 20 log10(A / 0.5),
// about 9 dB more for each doubling of R at order 1 and 15 at order 2.
double textbook_sqnr_db(int order, int osr, double amplitude);

// An ideal N-bit converter sampling the same sine: 6.02 N + 1.76 + 20 log10(A / 0.5) dB.
double successive_approximation_sqnr_db(int bits, double amplitude);

}  // namespace spectrum
