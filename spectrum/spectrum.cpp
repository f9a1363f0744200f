#include "spectrum.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace spectrum {

struct Analyser::Plan {
    std::size_t length;
    std::vector<double> window;
    double window_sum;
    double* in;
    fftw_complex* out;
    fftw_plan plan;
};

Analyser::Analyser(std::size_t length) : plan_(std::make_unique<Plan>()) {
    if (length < 8 || length % 2 != 0)
        throw std::invalid_argument("a spectrum needs an even length of 8 or more");
    Plan& p = *plan_;
    p.length = length;
    p.window.resize(length);
    for (std::size_t n = 0; n < length; ++n) {
        p.window[n] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) / length);
    }
    p.window_sum = std::accumulate(p.window.begin(), p.window.end(), 0.0);
    p.in = fftw_alloc_real(length);
    p.out = fftw_alloc_complex(length / 2 + 1);
    // Planned by estimate: measuring would cost a one-off command more than the transform.
    p.plan = fftw_plan_dft_r2c_1d(static_cast<int>(length), p.in, p.out, FFTW_ESTIMATE);
}

Analyser::~Analyser() {
    fftw_destroy_plan(plan_->plan);
    fftw_free(plan_->out);
    fftw_free(plan_->in);
}

void Analyser::run(std::span<const double> samples, Spectrum& out) {
    Plan& p = *plan_;
    if (samples.size() != p.length) throw std::invalid_argument("the record's length is not the plan's");
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(p.length);
    for (std::size_t n = 0; n < p.length; ++n) p.in[n] = (samples[n] - mean) * p.window[n];
    fftw_execute(p.plan);

    // A one-sided amplitude is 2 |X| / sum(w); full scale is amplitude 0.5.
    const double scale = 2.0 / p.window_sum / 0.5;
    const double to_power = scale * scale;
    const std::size_t bins = p.length / 2 + 1;
    out.power.resize(bins);
    out.level_dbfs.resize(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        out.power[k] = (p.out[k][0] * p.out[k][0] + p.out[k][1] * p.out[k][1]) * to_power;
    }
    // Bins 0 and N/2 have no mirror image to fold in.
    out.power[0] /= 4.0;
    out.power[bins - 1] /= 4.0;
    const double floor_power = std::pow(10.0, kFloorDbfs / 10.0);
    for (std::size_t k = 0; k < bins; ++k)
        out.level_dbfs[k] = 10.0 * std::log10(std::max(out.power[k], floor_power));
}

std::optional<double> in_band_sqnr(const Spectrum& spectrum, std::size_t tone_bin, int osr) {
    const std::size_t length = 2 * (spectrum.power.size() - 1);
    const std::size_t edge = band_edge_bin(length, osr);
    if (!tone_in_band(length, tone_bin, osr)) return std::nullopt;
    double signal = 0.0;
    double noise = 0.0;
    for (std::size_t k = 3; k <= edge; ++k) {
        const bool of_the_tone = k + 1 >= tone_bin && k <= tone_bin + 1;
        (of_the_tone ? signal : noise) += spectrum.power[k];
    }
    return 10.0 * std::log10(signal / noise);
}

}  // namespace spectrum
