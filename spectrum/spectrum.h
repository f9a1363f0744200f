// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace spectrum {

inline constexpr double kFloorDbfs = -400.0;
inline constexpr double kFloorPower = 1e-40;                           // 10^(kFloorDbfs / 10)
inline constexpr double kDecibelsPerDoubling = 3.0102999566398119521;  // 10 log10(2)

// The one-sided spectrum of a record of N samples: bins 0 to N/2, bin k at k/N of
// the clock. The mean is removed, the record weighted by a periodic Hann window
// and normalised by the window's sum, so that a sine of amplitude A centred on a
// bin reads A at that bin and A/2 at each neighbour.
struct Spectrum {
    // Per bin, relative to full scale: a sine from 0 to 1 (amplitude 0.5) reads 1.
    std::vector<double> power;

    // 10 log10 of a bin's power, in dBFS; a bin of no more power than kFloorPower reads
    // kFloorDbfs. Through log2, which the C library takes less than half log10's time
    // over, as every bin of a spectrum is written out; the two differ in the last bits.
    double level_dbfs(std::size_t bin) const {
        return power[bin] > kFloorPower ? kDecibelsPerDoubling * std::log2(power[bin]) : kFloorDbfs;
    }
    std::size_t bins() const { return power.size(); }
};

// The transform of one record length, planned once and run on any number of
// records of that length.
class Analyser {
public:
    // length: even, at least 8. Throws std::invalid_argument otherwise.
    explicit Analyser(std::size_t length);
    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;

    // samples.size() must be the length. Refills out, keeping its storage.
    void run(std::span<const double> samples, Spectrum& out);
    // The same of a modulator's bits, each 0 or 1, read as samples of that value
    // straight into the transform: a record of them in double first would be one more
    // pass over half a megabyte at 65,536 bits.
    void run(std::span<const std::uint8_t> bits, Spectrum& out);
    // The same of a modulator's error, its bits less its input, sample by sample.
    void run_error(std::span<const std::uint8_t> bits, std::span<const float> input, Spectrum& out);
    void run_error(std::span<const double> bits, std::span<const double> input, Spectrum& out);

private:
    struct Plan;
    // fill(record) writes the length's samples into record.
    template <class Fill>
    void run_on(Fill fill, Spectrum& out);
    std::unique_ptr<Plan> plan_;
};

// The highest bin of the signal band of oversampling ratio osr: N / (2 osr).
inline std::size_t band_edge_bin(std::size_t length, int osr) {
    return osr > 0 ? length / (2 * static_cast<std::size_t>(osr)) : 0;
}

// Whether the band of oversampling ratio osr holds an input's lowest frequency: its bin
// (a tone's, or 1 for a step, one period of a square over the record) and the one above,
// over which the window spreads it.
inline bool band_holds(std::size_t length, std::size_t lowest_bin, int osr) {
    return lowest_bin >= 1 && lowest_bin + 1 <= band_edge_bin(length, osr);
}

// The in-band signal-to-quantisation-noise ratio in dB for oversampling ratio osr, of any
// input: the input's own power in bins 1 to the band edge over that of the modulator's
// error, its bits less its input, in the same bins, both spectra windowed alike (bin 0,
// the mean, is removed from both). The bits' harmonics of the input are then signal, not
// noise, and only the quantiser's shaped error is counted. None where the band holds no
// bin, or the input or the error holds no power there: a ratio of nothing is no number.
std::optional<double> in_band_sqnr(const Spectrum& input, const Spectrum& error, int osr);

}  // namespace spectrum
