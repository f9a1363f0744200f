// SPDX-License-Identifier: GPL-3.0-or-later
#include "spectrum.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "real_transform.h"

namespace spectrum {

namespace {

// The pass over the bins is most of what the spectrum costs beyond the transform, so
// it is built a second time for processors with AVX2, which run it four bins at a
// time. AVX2 brings no fused multiply-add, so both builds round every bin alike.
#if defined(__x86_64__) && defined(__GNUC__)
#define KELVASTO_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define KELVASTO_ALSO_FOR_AVX2
#endif

// The Hann-windowed power of bins 1 to last - 1 of a transform whose bins lie as
// re, im pairs in parts.
KELVASTO_ALSO_FOR_AVX2 void windowed_power(const double* __restrict parts, std::size_t last, double to_power,
                                           double* __restrict power) {
    for (std::size_t k = 1; k < last; ++k) {
        const double re = 0.5 * parts[2 * k] - 0.25 * (parts[2 * k - 2] + parts[2 * k + 2]);
        const double im = 0.5 * parts[2 * k + 1] - 0.25 * (parts[2 * k - 1] + parts[2 * k + 3]);
        power[k] = (re * re + im * im) * to_power;
    }
}

}  // namespace

struct Analyser::Plan {
    explicit Plan(std::size_t n) : length(n), transform(n) {}
    std::size_t length;
    RealTransform transform;
};

Analyser::Analyser(std::size_t length) {
    if (length < 8 || length % 2 != 0)
        throw std::invalid_argument("a spectrum needs an even length of 8 or more");
    plan_ = std::make_unique<Plan>(length);
}

Analyser::~Analyser() = default;

namespace {

template <class Bit, class Input>
auto error_of(std::span<const Bit> bits, std::span<const Input> input, std::size_t length) {
    if (bits.size() != length || input.size() != length)
        throw std::invalid_argument("the record's length is not the plan's");
    return [bits, input](double* record) {
        for (std::size_t n = 0; n < bits.size(); ++n)
            record[n] = static_cast<double>(bits[n]) - static_cast<double>(input[n]);
    };
}

template <class Sample>
auto copy_of(std::span<const Sample> samples, std::size_t length) {
    if (samples.size() != length) throw std::invalid_argument("the record's length is not the plan's");
    return [samples](double* record) { std::copy(samples.begin(), samples.end(), record); };
}

}  // namespace

void Analyser::run(std::span<const double> samples, Spectrum& out) {
    run_on(copy_of(samples, plan_->length), out);
}

void Analyser::run(std::span<const std::uint8_t> bits, Spectrum& out) {
    run_on(copy_of(bits, plan_->length), out);
}

void Analyser::run_error(std::span<const std::uint8_t> bits, std::span<const float> input, Spectrum& out) {
    run_on(error_of(bits, input, plan_->length), out);
}

void Analyser::run_error(std::span<const double> bits, std::span<const double> input, Spectrum& out) {
    run_on(error_of(bits, input, plan_->length), out);
}

template <class Fill>
void Analyser::run_on(Fill fill, Spectrum& out) {
    Plan& p = *plan_;
    fill(p.transform.record());
    double* x = p.transform.run();

    // Both the mean and the window are applied to the transform, where they cost one
    // pass over the bins instead of two over the record: the mean is all of bin 0,
    // and the periodic Hann window 1/2 - cos(2 pi n / N)/2 turns each bin X[k] into
    // X[k]/2 - (X[k-1] + X[k+1])/4, the bins beyond either end being the mirror
    // images X[-1] = conj X[1] and X[N/2 + 1] = conj X[N/2 - 1].
    const std::size_t bins = p.length / 2 + 1;
    const std::size_t last = bins - 1;
    x[0] = x[1] = 0.0;
    // A one-sided amplitude is 2 |X| / sum(w), the window's sum being N/2; full
    // scale is amplitude 0.5.
    const double scale = 2.0 / (static_cast<double>(p.length) / 2.0) / 0.5;
    const double to_power = scale * scale;
    out.power.resize(bins);
    windowed_power(x, last, to_power, out.power.data());
    // The two ends meet their mirror images and are real; they have no image to fold
    // into their one-sided amplitude, hence the quarter.
    const double first = -0.5 * x[2];
    const double end = 0.5 * x[2 * last] - 0.5 * x[2 * (last - 1)];
    out.power.front() = first * first * to_power / 4.0;
    out.power.back() = end * end * to_power / 4.0;
}

std::optional<double> in_band_sqnr(const Spectrum& input, const Spectrum& error, int osr) {
    if (input.bins() != error.bins() || input.bins() < 2) return std::nullopt;
    const std::size_t edge = std::min(band_edge_bin(2 * (input.bins() - 1), osr), input.bins() - 1);
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t k = 1; k <= edge; ++k) {
        signal += input.power[k];
        noise += error.power[k];
    }
    if (signal <= 0.0 || noise <= 0.0) return std::nullopt;
    return 10.0 * std::log10(signal / noise);
}

}  // namespace spectrum
