// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum/noise_shaping.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(NoiseShaping, TheCurveIsMovedOntoTheMeasuredFloorAndOnlyMoved) {
    // A floor that is the curve 30 dB down, with a tone the offset must leave out.
    spectrum::Spectrum measured;
    const std::size_t length = 4096;
    measured.power.resize(length / 2 + 1);
    for (std::size_t k = 0; k < measured.bins(); ++k) {
        const double level = spectrum::noise_transfer_db(2, static_cast<double>(k) / length) - 30.0;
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

TEST(NoiseShaping, TextbookLinesRiseAboutNineAndFifteenDbADoubling) {
    for (const auto [order, per_doubling] : {std::pair{1, 9.03}, std::pair{2, 15.05}}) {
        EXPECT_NEAR(spectrum::textbook_sqnr_db(order, 128, 0.3) - spectrum::textbook_sqnr_db(order, 64, 0.3),
                    per_doubling, 0.01);
    }
    // Full scale, first order, OSR 64: 6.02 + 1.76 - 5.17 + 54.19.
    EXPECT_NEAR(spectrum::textbook_sqnr_db(1, 64, 0.5), 56.80, 0.01);
    EXPECT_NEAR(spectrum::successive_approximation_sqnr_db(8, 0.5), 49.92, 1e-9);
    EXPECT_NEAR(spectrum::successive_approximation_sqnr_db(8, 0.25), 49.92 - 6.0206, 1e-3);
}

}  // namespace
