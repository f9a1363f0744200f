// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum/spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/signal_trace.h"

namespace {

constexpr std::size_t kLength = 65536;

// A sum of sines, each of amplitude a at bin k: offset + sum a sin(2 pi k n / N).
std::vector<double> tones(std::size_t length, double offset,
                          std::initializer_list<std::pair<double, int>> parts) {
    std::vector<double> samples(length, offset);
    for (std::size_t n = 0; n < length; ++n) {
        for (const auto& [amplitude, bin] : parts) {
            const double phase = static_cast<double>((static_cast<std::size_t>(bin) * n) % length) /
                                 static_cast<double>(length);
            samples[n] += amplitude * std::sin(2.0 * std::numbers::pi * phase);
        }
    }
    return samples;
}

spectrum::Spectrum spectrum_of(const std::vector<double>& samples) {
    spectrum::Analyser analyser(samples.size());
    spectrum::Spectrum result;
    analyser.run(samples, result);
    return result;
}

TEST(Spectrum, ACoherentToneReadsItsAmplitudeInDbfsAndItsNeighbours6Lower) {
    const struct {
        std::size_t length;
        int bin;
        double amplitude;
    } cases[] = {
        {kLength, 31, 0.3}, {kLength, 31, 0.5}, {kLength, 1000, 0.01}, {4096, 100, 0.25}, {64, 5, 0.4},
    };
    for (const auto& c : cases) {
        const spectrum::Spectrum s = spectrum_of(tones(c.length, 0.5, {{c.amplitude, c.bin}}));
        ASSERT_EQ(s.bins(), c.length / 2 + 1);
        const auto k = static_cast<std::size_t>(c.bin);
        const double expected = 20.0 * std::log10(c.amplitude / 0.5);
        EXPECT_NEAR(s.level_dbfs(k), expected, 0.01) << c.amplitude << " at bin " << c.bin;
        EXPECT_NEAR(s.level_dbfs(k - 1), expected - 6.02, 0.01) << c.amplitude;
        EXPECT_NEAR(s.level_dbfs(k + 1), expected - 6.02, 0.01) << c.amplitude;
        EXPECT_LT(s.level_dbfs(k + 3), expected - 200) << "a coherent tone leaves no leakage";
    }
    EXPECT_NEAR(spectrum_of(tones(kLength, 0.5, {{0.3, 31}})).level_dbfs(31), -4.44, 0.005);
}

// Half the clock is its own mirror image: a tone of amplitude a there, 0.5 + a (-1)^n,
// reads a at the last bin as any tone reads its amplitude, and so does the bin below,
// which the window gives a quarter of a tone that has no image to fold in.
TEST(Spectrum, AToneAtHalfTheClockReadsItsAmplitudeAtTheLastBin) {
    for (const auto [length, amplitude] : {std::pair{std::size_t{64}, 0.3}, std::pair{kLength, 0.05}}) {
        std::vector<double> samples(length);
        for (std::size_t n = 0; n < length; ++n) samples[n] = 0.5 + (n % 2 == 0 ? amplitude : -amplitude);
        const spectrum::Spectrum s = spectrum_of(samples);
        const double expected = 20.0 * std::log10(amplitude / 0.5);
        EXPECT_NEAR(s.level_dbfs(length / 2), expected, 1e-9) << length;
        EXPECT_NEAR(s.level_dbfs(length / 2 - 1), expected, 1e-9) << length;
        EXPECT_LT(s.level_dbfs(length / 2 - 3), -250.0) << length;
    }
}

TEST(Spectrum, ALevelIsTenLog10OfItsPowerDownToTheFloor) {
    const struct {
        double power;
        double dbfs;
    } cases[] = {
        {1.0, 0.0},
        {0.36, 10.0 * std::log10(0.36)},
        {0.5, -3.0102999566398120},
        {1e-3, -30.0},
        {3.7e-21, 10.0 * std::log10(3.7e-21)},
        {2e-40, 10.0 * std::log10(2e-40)},
        {1e-40, spectrum::kFloorDbfs},
        {1e-300, spectrum::kFloorDbfs},
        {0.0, spectrum::kFloorDbfs},
    };
    for (const auto& c : cases) {
        const spectrum::Spectrum s{{c.power}};
        EXPECT_NEAR(s.level_dbfs(0), c.dbfs, 1e-12) << "power " << c.power;
    }
    // A silent record has no power anywhere, and reads the floor rather than minus infinity.
    const spectrum::Spectrum silent = spectrum_of(std::vector<double>(256, 0.0));
    for (std::size_t k = 0; k < silent.bins(); ++k)
        EXPECT_EQ(silent.level_dbfs(k), spectrum::kFloorDbfs) << k;
    // Nor has a record of one value but 0: its mean is removed, from bin 1 as from bin 0
    // (left in, bin 1 would read 20 log10(0.7 / 0.5) dBFS through the window).
    const spectrum::Spectrum constant = spectrum_of(std::vector<double>(256, 0.7));
    for (std::size_t k = 0; k < constant.bins(); ++k) EXPECT_LT(constant.level_dbfs(k), -250.0) << k;
}

TEST(Spectrum, InBandRatioCountsTheTonesThreeBinsAgainstTheRestOfTheBand) {
    // A "noise" tone in band, one above the edge and one in the left-out bins 0 to 2.
    const std::vector<double> samples = tones(4096, 0.5, {{0.3, 20}, {0.003, 40}, {0.2, 200}, {0.2, 1}});
    const spectrum::Spectrum s = spectrum_of(samples);
    EXPECT_EQ(spectrum::band_edge_bin(4096, 16), 128U);
    // Both tones spread the same way through the window, so the ratio is theirs.
    EXPECT_NEAR(*spectrum::in_band_sqnr(s, 20, 16), 20.0 * std::log10(0.3 / 0.003), 1e-6);
    EXPECT_FALSE(spectrum::in_band_sqnr(s, 20, 128).has_value()) << "the tone lies above a band of 16 bins";
    EXPECT_FALSE(spectrum::in_band_sqnr(s, 2, 16).has_value()) << "among the left-out bins";
}

// The band's edge bin is the band's: a noise tone of amplitude b centred on it puts its
// own bin and the one below in band (power b^2 and b^2 / 4, the one above left out),
// against the tone's a^2 (1 + 1/4 + 1/4). And a tone is in band only with its upper
// neighbour: at the edge bin itself it is not.
TEST(Spectrum, TheBandsEdgeBinCountsAndBoundsTheTone) {
    const double a = 0.3, b = 0.01;
    const spectrum::Spectrum s = spectrum_of(tones(4096, 0.5, {{a, 20}, {b, 128}}));
    const double expected = 10.0 * std::log10(1.5 * a * a / (1.25 * b * b));
    EXPECT_NEAR(*spectrum::in_band_sqnr(s, 20, 16), expected, 1e-6);
    EXPECT_TRUE(spectrum::tone_in_band(4096, 127, 16));
    EXPECT_FALSE(spectrum::tone_in_band(4096, 128, 16)) << "its neighbour 129 lies above the band";
    EXPECT_FALSE(spectrum::in_band_sqnr(s, 128, 16).has_value());
    EXPECT_TRUE(spectrum::tone_in_band(65536, 31, 1024));
    EXPECT_FALSE(spectrum::tone_in_band(65536, 32, 1024));
    EXPECT_TRUE(spectrum::tone_in_band(4096, 4, 16));
    EXPECT_FALSE(spectrum::tone_in_band(4096, 3, 16));
}

TEST(Spectrum, RefusesALengthItCannotTransform) {
    EXPECT_THROW(spectrum::Analyser(65), std::invalid_argument);
    EXPECT_THROW(spectrum::Analyser(6), std::invalid_argument);
    spectrum::Analyser analyser(64);
    spectrum::Spectrum out;
    const std::vector<double> shorter(32, 0.0);
    EXPECT_THROW(analyser.run(shorter, out), std::invalid_argument);
    const std::vector<std::uint8_t> fewer_bits(66, 1);
    EXPECT_THROW(analyser.run(fewer_bits, out), std::invalid_argument);
}

// A modulator's bits read straight into the transform give the spectrum of the same
// record in double, bin for bin, through one analyser run on both in turn.
TEST(Spectrum, ABitStreamsSpectrumIsTheOneOfItsRecord) {
    for (int order : {1, 2}) {
        engine::SignalSettings settings;
        settings.order = order;
        settings.cycles = 4096;
        settings.frequency = 7.0 / 4096;
        const engine::SignalTrace trace = engine::trace_signal(settings);
        const std::vector<double> record(trace.bits.begin(), trace.bits.end());
        spectrum::Analyser analyser(trace.bits.size());
        spectrum::Spectrum of_bits, of_record;
        analyser.run(trace.bits, of_bits);
        analyser.run(record, of_record);
        EXPECT_EQ(of_bits.power, of_record.power) << "order " << order;
        analyser.run(trace.bits, of_bits);
        EXPECT_EQ(of_bits.power, of_record.power) << "order " << order << ", again";
    }
}

// The least-squares slope of y against x.
double slope(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

spectrum::Spectrum stream_spectrum(int order) {
    engine::SignalSettings settings;  // a sine of 0.3 around 0.5 at 31/65536, 65,536 cycles
    settings.order = order;
    const engine::SignalTrace trace = engine::trace_signal(settings);
    return spectrum_of(std::vector<double>(trace.bits.begin(), trace.bits.end()));
}

TEST(Spectrum, TheModulatorsShapeTheirNoiseAsTheTextbookSays) {
    const struct {
        int order;
        double decade_slope, decade_tolerance;
        double doubling_slope, doubling_tolerance;
    } cases[] = {
        {1, 20, 4, 9, 2},
        {2, 40, 6, 15, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("order " + std::to_string(c.order));
        const spectrum::Spectrum s = stream_spectrum(c.order);
        EXPECT_NEAR(s.level_dbfs(31), -4.44, 0.1) << "the tone comes through";

        std::vector<double> log_frequency, level;
        for (std::size_t k = kLength / 256; k <= kLength / 8; ++k) {
            log_frequency.push_back(std::log10(static_cast<double>(k) / kLength));
            level.push_back(s.level_dbfs(k));
        }
        EXPECT_NEAR(slope(log_frequency, level), c.decade_slope, c.decade_tolerance) << "dB per decade";

        std::vector<double> log2_osr, sqnr;
        for (int osr = 16; osr <= 128; osr *= 2) {
            log2_osr.push_back(std::log2(osr));
            sqnr.push_back(*spectrum::in_band_sqnr(s, 31, osr));
        }
        EXPECT_NEAR(slope(log2_osr, sqnr), c.doubling_slope, c.doubling_tolerance) << "dB per doubling";
    }
}

}  // namespace
