// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum/noise_shaping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

TEST(NoiseShaping, TheIdealCurveRises20DbADecadePerOrder) {
    for (int order : {1, 2}) {
        const double decade =
            spectrum::noise_transfer_db(order, 1e-3) - spectrum::noise_transfer_db(order, 1e-4);
        EXPECT_NEAR(decade, 20.0 * order, 0.01) << order;
    }
    // At half the clock |1 - z^-1| is 2: 6.02 dB an order.
    EXPECT_NEAR(spectrum::noise_transfer_db(2, 0.5), 12.04, 0.01);
}

TEST(NoiseShaping, TheOffsetIsHowFarTheFloorLiesFromTheIdealNoise) {
    // A floor that is the ideal noise 30 dB down, with a tone the offset must leave out.
    spectrum::Spectrum measured;
    const std::size_t length = 4096;
    measured.power.resize(length / 2 + 1);
    for (std::size_t k = 0; k < measured.bins(); ++k) {
        const double level = spectrum::ideal_noise_dbfs(2, static_cast<double>(k) / length, length) - 30.0;
        measured.power[k] = std::pow(10.0, level / 10.0);
    }
    measured.power[40] = measured.power[41] = measured.power[39] = 1.0;
    EXPECT_NEAR(spectrum::noise_transfer_offset_db(measured, 2, 40), -30.0, 1e-9);
    // Fitted up to 1/8 of the clock only: a floor that leaves the curve above it moves nothing.
    for (std::size_t k = length / 8 + 1; k < measured.bins(); ++k) measured.power[k] = 1.0;
    EXPECT_NEAR(spectrum::noise_transfer_offset_db(measured, 2, 40), -30.0, 1e-9);
    // And from bin 3: the bins of the mean and the window below it move nothing either.
    measured.power[1] = measured.power[2] = 1.0;
    EXPECT_NEAR(spectrum::noise_transfer_offset_db(measured, 2, 40), -30.0, 1e-9);
}

// The textbook line: the sine's power A^2/2 over the white error of power 1/12 shaped
// by |1 - z^-1|^(2L) and summed over the band, pi^(2L) / ((2L + 1) R^(2L + 1)) of it.
TEST(NoiseShaping, TheTextbookLineIsTheSinesPowerOverTheShapedErrorInTheBand) {
    const double amplitude = 0.3;
    for (int order : {1, 2}) {
        for (int osr = 4; osr <= 1024; osr *= 2) {
            SCOPED_TRACE(::testing::Message() << "order " << order << " OSR " << osr);
            const double shaped_in_band =
                std::pow(std::numbers::pi, 2 * order) / (2 * order + 1) / std::pow(osr, 2 * order + 1) / 12.0;
            const double expected = 10.0 * std::log10(amplitude * amplitude / 2.0 / shaped_in_band);
            EXPECT_NEAR(spectrum::textbook_sqnr_db(order, osr, amplitude), expected, 1e-9);
        }
    }
    // The book's figures at OSR 64, and at full scale the first order's 6.02 dB under
    // 6.02 + 1.76 - 5.17 + 54.19: the largest sine is half a step, not a whole one.
    EXPECT_NEAR(spectrum::textbook_sqnr_db(1, 64, 0.3), 46.3, 0.05);
    EXPECT_NEAR(spectrum::textbook_sqnr_db(2, 64, 0.3), 74.7, 0.05);
    EXPECT_NEAR(spectrum::textbook_sqnr_db(1, 64, 0.5), 56.80 - 6.02, 0.01);
    for (const auto& [order, per_doubling] : {std::pair{1, 9.03}, std::pair{2, 15.05}}) {
        EXPECT_NEAR(spectrum::textbook_sqnr_db(order, 128, 0.3) - spectrum::textbook_sqnr_db(order, 64, 0.3),
                    per_doubling, 0.01);
    }
    EXPECT_NEAR(spectrum::successive_approximation_sqnr_db(8, 0.5), 49.92, 1e-9);
    EXPECT_NEAR(spectrum::successive_approximation_sqnr_db(8, 0.25), 49.92 - 6.0206, 1e-3);
}

// The ideal noise's level is what a simulated error reads: uniform noise of one step
// (power 1/12), and the same differenced L times around the record (shaped by exactly
// |1 - z^-1|^(2L)), run through the spectrum. The mean power over many bins is within
// a few hundredths of a dB of the expected power; a mean of levels in dB would sit
// 2.5 dB low, as a bin's power is spread exponentially.
TEST(NoiseShaping, TheIdealNoiseIsWhatAShapedErrorOfPowerATwelfthReads) {
    const std::size_t length = 65536;
    std::mt19937 random(37);
    std::uniform_real_distribution<double> step(-0.5, 0.5);
    std::vector<double> error(length);
    for (double& e : error) e = step(random);
    spectrum::Analyser analyser(length);
    spectrum::Spectrum measured;
    for (int order : {0, 1, 2}) {
        SCOPED_TRACE(order);
        if (order > 0) {
            const std::vector<double> before = error;
            for (std::size_t n = 0; n < length; ++n) error[n] = before[n] - before[(n + length - 1) % length];
        }
        analyser.run(error, measured);
        // From 1/64 of the clock up, where the window's leakage from above is far below the noise.
        double power = 0.0, ideal = 0.0;
        for (std::size_t k = length / 64; k < length / 2; ++k) {
            power += measured.power[k];
            const double f = static_cast<double>(k) / length;
            ideal += std::pow(2.0 * std::sin(std::numbers::pi * f), 2 * order) * 2.0 / length;
            if (order > 0) {
                EXPECT_NEAR(std::pow(10.0, spectrum::ideal_noise_dbfs(order, f, length) / 10.0),
                            std::pow(2.0 * std::sin(std::numbers::pi * f), 2 * order) * 2.0 / length,
                            1e-12 / length);
            }
        }
        EXPECT_NEAR(10.0 * std::log10(power / ideal), 0.0, 0.05) << power / ideal;
    }
    EXPECT_NEAR(spectrum::white_error_level_dbfs(length), -45.15, 0.01);
}

}  // namespace
