// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/signal_trace.h"

namespace {

// Checks the spectrum analysis first on synthetic sines with known answers and then on the bit
// streams of simulated modulators. Records come from a sum of tones or from a signal trace, pass
// through an analyser built for their exact length, and end as bin powers read in dBFS or as an
// in-band ratio. Tones sit on whole bins, so expected levels follow from amplitude alone. The last
// test needs the default trace to be as long as this constant, because it turns bin numbers into
// frequencies with it.
constexpr std::size_t kLength = 65536;

// A sum of sines, each of amplitude a at bin k: offset + sum a sin(2 pi k n / N).
std::vector<double> tones(std::size_t length, double offset,
                          std::initializer_list<std::pair<double, int>> parts) {
    std::vector<double> samples(length, offset);
    for (std::size_t n = 0; n < length; ++n) {
        for (const auto& [amplitude, bin] : parts) {
            // Reducing bin * n modulo the length in integers keeps the sine's argument within one
            // turn, so late samples lose no precision to a large phase. Bins must not be negative,
            // since they are cast to an unsigned type.
            const double phase = static_cast<double>((static_cast<std::size_t>(bin) * n) % length) /
                                 static_cast<double>(length);
            samples[n] += amplitude * std::sin(2.0 * std::numbers::pi * phase);
        }
    }
    return samples;
}

spectrum::Spectrum spectrum_of(const std::vector<double>& samples) {
    // The analyser accepts only records of the length it was built for, so that length is taken
    // from the samples.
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
        // Amplitude 0.5, a sine filling the range 0 to 1, is 0 dBFS. The neighbours at half the
        // amplitude, 6.02 dB down, are the pattern of a Hann window on a coherent tone.
        const double expected = 20.0 * std::log10(c.amplitude / 0.5);
        EXPECT_NEAR(s.level_dbfs(k), expected, 0.01) << c.amplitude << " at bin " << c.bin;
        EXPECT_NEAR(s.level_dbfs(k - 1), expected - 6.02, 0.01) << c.amplitude;
        EXPECT_NEAR(s.level_dbfs(k + 1), expected - 6.02, 0.01) << c.amplitude;
        EXPECT_LT(s.level_dbfs(k + 3), expected - 200) << "a coherent tone leaves no leakage";
    }
    // A literal checks the formula above independently: 20 log10(0.3 / 0.5) is about -4.437.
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

// The input's in-band power against the error's, bins 1 to the edge of both: a tone of
// the input above the band and one of the error above it count for nothing.
TEST(Spectrum, InBandRatioIsTheInputsPowerInBandAgainstTheErrors) {
    const spectrum::Spectrum input = spectrum_of(tones(4096, 0.5, {{0.3, 20}, {0.2, 200}}));
    const spectrum::Spectrum error = spectrum_of(tones(4096, 0.1, {{0.003, 40}, {0.004, 2}, {0.2, 300}}));
    EXPECT_EQ(spectrum::band_edge_bin(4096, 16), 128U);
    // Every tone spreads the same way through the window, so the ratio is theirs.
    const double expected = 10.0 * std::log10(0.3 * 0.3 / (0.003 * 0.003 + 0.004 * 0.004));
    EXPECT_NEAR(*spectrum::in_band_sqnr(input, error, 16), expected, 1e-6);
    // At OSR 4 the band, 512 bins, holds both of the input's tones and all of the error's.
    const double wide =
        10.0 * std::log10((0.3 * 0.3 + 0.2 * 0.2) / (0.003 * 0.003 + 0.004 * 0.004 + 0.2 * 0.2));
    EXPECT_NEAR(*spectrum::in_band_sqnr(input, error, 4), wide, 1e-6);
    const spectrum::Spectrum silent = spectrum_of(std::vector<double>(4096, 0.5));
    EXPECT_FALSE(spectrum::in_band_sqnr(silent, error, 16).has_value()) << "no signal";
    EXPECT_FALSE(spectrum::in_band_sqnr(input, silent, 16).has_value()) << "no noise";
    EXPECT_FALSE(spectrum::in_band_sqnr(input, error, 4096).has_value()) << "a band of no bin";
}

// The band's edge bin is the band's: a noise tone of amplitude b centred on it puts its
// own bin and the one below in band (power b^2 and b^2 / 4, the one above left out),
// against the tone's a^2 (1 + 1/4 + 1/4). And the band holds a lowest frequency only
// with its upper neighbour: at the edge bin itself it does not.
TEST(Spectrum, TheBandsEdgeBinCountsAndBoundsTheLowestFrequency) {
    const double a = 0.3, b = 0.01;
    const spectrum::Spectrum input = spectrum_of(tones(4096, 0.5, {{a, 20}}));
    const spectrum::Spectrum error = spectrum_of(tones(4096, 0.5, {{b, 128}}));
    const double expected = 10.0 * std::log10(1.5 * a * a / (1.25 * b * b));
    EXPECT_NEAR(*spectrum::in_band_sqnr(input, error, 16), expected, 1e-6);
    EXPECT_TRUE(spectrum::band_holds(4096, 127, 16));
    EXPECT_FALSE(spectrum::band_holds(4096, 128, 16)) << "its neighbour 129 lies above the band";
    EXPECT_TRUE(spectrum::band_holds(65536, 31, 1024));
    EXPECT_FALSE(spectrum::band_holds(65536, 32, 1024));
    EXPECT_TRUE(spectrum::band_holds(4096, 1, 16));
    EXPECT_FALSE(spectrum::band_holds(4096, 0, 16)) << "a constant has no lowest frequency";
}

TEST(Spectrum, RefusesALengthItCannotTransform) {
    EXPECT_THROW(spectrum::Analyser(65), std::invalid_argument);
    EXPECT_THROW(spectrum::Analyser(6), std::invalid_argument);
    spectrum::Analyser analyser(64);
    spectrum::Spectrum out;
    // 32 is itself a power of two, so this refusal concerns the mismatch with the analyser's 64,
    // not the length alone.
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
        // And the error, the bits less the input, that of its record in double.
        std::vector<double> error_record, input(trace.samples.begin(), trace.samples.end());
        for (std::size_t n = 0; n < trace.bits.size(); ++n)
            error_record.push_back(static_cast<double>(trace.bits[n]) -
                                   static_cast<double>(trace.samples[n]));
        spectrum::Spectrum of_error, of_error_record, of_doubles;
        analyser.run_error(trace.bits, trace.samples, of_error);
        analyser.run(error_record, of_error_record);
        analyser.run_error(record, input, of_doubles);
        EXPECT_EQ(of_error.power, of_error_record.power) << "order " << order;
        EXPECT_EQ(of_doubles.power, of_error_record.power) << "order " << order;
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
    // The x values must not all be equal, or the divisor is zero. For x = 4, 5, 6, 7 and y = 0, 9,
    // 18, 27 this is (4 * 342 - 22 * 54) / (4 * 126 - 22 * 22) = 180 / 20 = 9.
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// A modulator's bits, input and error spectra, of a sine of 0.3 around 0.5 at 31/65536
// over 65,536 cycles unless told otherwise.
struct Stream {
    engine::SignalTrace trace;
    spectrum::Spectrum bits, input, error;
};

Stream stream_of(engine::SignalSettings settings) {
    Stream s{engine::trace_signal(settings), {}, {}, {}};
    spectrum::Analyser analyser(s.trace.bits.size());
    analyser.run(s.trace.bits, s.bits);
    analyser.run(std::vector<double>(s.trace.samples.begin(), s.trace.samples.end()), s.input);
    analyser.run_error(s.trace.bits, s.trace.samples, s.error);
    return s;
}

Stream stream_of(int order) {
    engine::SignalSettings settings;
    settings.order = order;
    return stream_of(settings);
}

// The in-band power of a spectrum's bins 1 to the band edge.
double in_band_power(const spectrum::Spectrum& s, int osr) {
    double power = 0;
    for (std::size_t k = 1; k <= kLength / (2 * static_cast<std::size_t>(osr)); ++k) power += s.power[k];
    return power;
}

// The bits less the input are the quantiser's error e = bit - u_L shaped by (1 - z^-1)^L,
// cycle by cycle, but for the integrators' rounding to single precision; and their
// spectrum is shaped so: 20 L dB a decade over the bins, and an in-band power falling
// (2L + 1) 10 dB a decade of the ratio, the ratio's SQNR rising as much (9 and 15 dB a
// doubling in the linear model).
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
        const Stream s = stream_of(c.order);
        EXPECT_NEAR(s.bits.level_dbfs(31), -4.44, 0.1) << "the tone comes through";
        EXPECT_LT(s.error.level_dbfs(31), -60.0) << "and is none of the error";

        double worst = 0;
        std::vector<double> e(kLength), shaped(kLength);
        for (std::size_t n = 0; n < kLength; ++n)
            e[n] = s.trace.bits[n] - static_cast<double>(s.trace.integrators[n][c.order - 1]);
        for (std::size_t n = 0; n < kLength; ++n) {
            const double e1 = n >= 1 ? e[n - 1] : 0.0, e2 = n >= 2 ? e[n - 2] : 0.0;
            shaped[n] = c.order == 1 ? e[n] - e1 : e[n] - 2.0 * e1 + e2;
            const double error = s.trace.bits[n] - static_cast<double>(s.trace.samples[n]);
            worst = std::max(worst, std::abs(error - shaped[n]));
        }
        EXPECT_LT(worst, 1e-5) << "bits less input against (1 - z^-1)^L e";

        std::vector<double> log_frequency, level;
        for (std::size_t k = kLength / 256; k <= kLength / 8; ++k) {
            log_frequency.push_back(std::log10(static_cast<double>(k) / kLength));
            level.push_back(s.error.level_dbfs(k));
        }
        EXPECT_NEAR(slope(log_frequency, level), c.decade_slope, c.decade_tolerance) << "dB per decade";

        std::vector<double> log10_osr, noise, log2_osr, sqnr;
        for (int osr = 16; osr <= 256; osr *= 2) {
            log10_osr.push_back(std::log10(osr));
            noise.push_back(10.0 * std::log10(in_band_power(s.error, osr)));
            log2_osr.push_back(std::log2(osr));
            sqnr.push_back(*spectrum::in_band_sqnr(s.input, s.error, osr));
        }
        EXPECT_NEAR(slope(log10_osr, noise), -(2 * c.order + 1) * 10.0, 10.0 * c.doubling_tolerance / 3.0)
            << "in-band noise, dB per decade of OSR";
        EXPECT_NEAR(slope(log2_osr, sqnr), c.doubling_slope, c.doubling_tolerance) << "dB per doubling";
    }
}

// For a coherent sine, the ratio of input to error agrees with the one of the tone's three
// bins against the rest of the band of the bits' spectrum (bins 3 up, those of the mean
// and the window left out), which counts the same noise but for those bins.
TEST(Spectrum, ForACoherentSineTheErrorsRatioIsTheTonesAgainstTheRest) {
    for (int order : {1, 2}) {
        for (int periods : {31, 7, 100}) {
            engine::SignalSettings settings;
            settings.order = order;
            settings.frequency = periods / 65536.0;
            const Stream s = stream_of(settings);
            for (int osr = 16; osr <= 1024; osr *= 2) {
                const std::size_t edge = kLength / (2 * static_cast<std::size_t>(osr));
                if (periods + 1U > edge) continue;
                double tone = 0, rest = 0;
                for (std::size_t k = 3; k <= edge; ++k)
                    (k + 1 >= static_cast<std::size_t>(periods) && k <= periods + 1U ? tone : rest) +=
                        s.bits.power[k];
                const double old = 10.0 * std::log10(tone / rest);
                const double now = *spectrum::in_band_sqnr(s.input, s.error, osr);
                std::printf(
                    "order %d, %d periods, OSR %4d: tone and rest %.2f dB, input and error %.2f dB, %+.2f\n",
                    order, periods, osr, old, now, now - old);
                // Within 0.3 dB while the band reaches 8 times the tone's frequency or more.
                // Nearer the edge the error's own part at the tone's bins, which the tone's
                // bins count as signal, is much of the band's (99.9 % at order 2, 31 periods,
                // OSR 1024): there the error's ratio reads lower.
                if (edge >= 8U * static_cast<std::size_t>(periods))
                    EXPECT_NEAR(now, old, 0.3)
                        << "order " << order << ", " << periods << " periods, OSR " << osr;
                else
                    EXPECT_LE(now, old + 0.01)
                        << "order " << order << ", " << periods << " periods, OSR " << osr;
            }
        }
    }
}

}  // namespace
