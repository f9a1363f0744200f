// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise_shaping.h"

#include <cmath>
#include <numbers>

namespace spectrum {

namespace {

// Computes the ideal noise of a modulator, how far a measured spectrum lies from it, and
// closed-form ratios to set beside both. The curve is a sum in decibels: a flat level set by the
// record's length plus the shaping at a frequency. The offset is the mean gap to that curve over
// the low bins, with the curve made on the spot or kept by the caller.
double full_scale_db(double amplitude) { return 20.0 * std::log10(amplitude / 0.5); }

}  // namespace

double noise_transfer_db(int order, double frequency) {
    return 20.0 * order * std::log10(2.0 * std::sin(std::numbers::pi * frequency));
}

double white_error_level_dbfs(std::size_t length) {
    return 10.0 * std::log10(2.0 / static_cast<double>(length));
}

double ideal_noise_dbfs(int order, double frequency, std::size_t length) {
    return white_error_level_dbfs(length) + noise_transfer_db(order, frequency);
}

namespace {

// The highest bin the curve is fitted to: the noise well below the clock.
std::size_t top_fitted_bin(std::size_t length) { return length / 8; }

}  // namespace

std::vector<double> noise_transfer_bins(int order, std::size_t length) {
    std::vector<double> curve(top_fitted_bin(length) + 1);
    // Starts at 1 because the shaping at bin 0 is the logarithm of zero; [0] stays 0 and keeps bin
    // k at [k].
    for (std::size_t k = 1; k < curve.size(); ++k)
        curve[k] = ideal_noise_dbfs(order, static_cast<double>(k) / static_cast<double>(length), length);
    return curve;
}

double noise_transfer_offset_db(const Spectrum& spectrum, int order, std::size_t tone_bin) {
    // With no bins at all, bins() - 1 would wrap round to a huge unsigned length.
    if (spectrum.bins() < 2) return 0.0;
    return noise_transfer_offset_db(spectrum, noise_transfer_bins(order, 2 * (spectrum.bins() - 1)),
                                    tone_bin);
}

double noise_transfer_offset_db(const Spectrum& spectrum, std::span<const double> curve_db,
                                std::size_t tone_bin) {
    const std::size_t length = 2 * (spectrum.bins() - 1);
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t k = 3; k <= top_fitted_bin(length); ++k) {
        // Adding on both sides avoids tone_bin - 1, which would wrap for a tone at bin 0. A tone
        // at 10 drops bins 9, 10 and 11.
        if (k + 1 >= tone_bin && k <= tone_bin + 1) continue;
        sum += spectrum.level_dbfs(k) - curve_db[k];
        ++count;
    }
    // Below 24 samples length / 8 is under 3, so no bin is counted.
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

double textbook_sqnr_db(int order, int osr, double amplitude) {
    const double signal = amplitude * amplitude / 2.0;
    const double noise = (1.0 / 12.0) * std::pow(std::numbers::pi, 2.0 * order) / (2.0 * order + 1.0) *
                         std::pow(static_cast<double>(osr), -(2.0 * order + 1.0));
    return 10.0 * std::log10(signal / noise);
}

double successive_approximation_sqnr_db(int bits, double amplitude) {
    return 6.02 * bits + 1.76 + full_scale_db(amplitude);
}

}  // namespace spectrum
