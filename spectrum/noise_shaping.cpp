// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise_shaping.h"

#include <cmath>
#include <numbers>

namespace spectrum {

namespace {

double full_scale_db(double amplitude) { return 20.0 * std::log10(amplitude / 0.5); }

}  // namespace

double noise_transfer_db(int order, double frequency) {
    return 20.0 * order * std::log10(2.0 * std::sin(std::numbers::pi * frequency));
}

double noise_transfer_offset_db(const Spectrum& spectrum, int order, std::size_t tone_bin) {
    const std::size_t length = 2 * (spectrum.bins() - 1);
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t k = 3; k <= length / 8; ++k) {
        if (k + 1 >= tone_bin && k <= tone_bin + 1) continue;
        sum += spectrum.level_dbfs(k) -
               noise_transfer_db(order, static_cast<double>(k) / static_cast<double>(length));
        ++count;
    }
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

double textbook_sqnr_db(int order, int osr, double amplitude) {
    const double shaped = std::pow(std::numbers::pi, 2.0 * order) / (2.0 * order + 1.0);
    return 6.02 + 1.76 - 10.0 * std::log10(shaped) + (2.0 * order + 1.0) * 10.0 * std::log10(osr) +
           full_scale_db(amplitude);
}

double successive_approximation_sqnr_db(int bits, double amplitude) {
    return 6.02 * bits + 1.76 + full_scale_db(amplitude);
}

}  // namespace spectrum
