// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimation.h"

#include <cstdlib>

namespace oversampling {

// Takes a trace's sinc² output once every factor cycles and measures the in-band SQNR of what it
// took. The reference is the input itself put through sinc2_at at the same cycles, so sample and
// reference share one delay and their difference is the noise. Both go through one Analyser, kept
// in transforms_ by output length for later calls.
double sinc2_at(std::span<const float> samples, int length, std::size_t n) {
    const auto span = static_cast<std::size_t>(length);
    double sum = 0.0;
    // Stopping at n treats samples before the record as zero. Length 3 gives k = 0 to 4 the
    // weights 1, 2, 3, 2, 1, whose sum 9 is the divisor length².
    for (std::size_t k = 0; k + 1 < 2 * span && k <= n; ++k) {
        const auto distance = static_cast<double>(k > span - 1 ? k - (span - 1) : span - 1 - k);
        sum += (static_cast<double>(length) - distance) * samples[n - k];
    }
    return sum / (static_cast<double>(length) * length);
}

Decimator::Decimator() = default;
Decimator::~Decimator() = default;

Decimation Decimator::decimate(const engine::SignalTrace& trace, int factor) {
    Decimation d;
    d.factor = factor;
    const std::size_t cycles = trace.sinc2.size();
    const auto step = static_cast<std::size_t>(factor);
    const std::size_t count = cycles / step;
    d.samples.reserve(count);
    // With 10 cycles and factor 4 this takes indices 3 and 7; the early return below still hands
    // these samples back.
    for (std::size_t j = 0; j < count; ++j) d.samples.push_back(trace.sinc2[(j + 1) * step - 1]);
    const std::size_t lowest = trace.settings.lowest_bin();
    if (cycles % step != 0 || count % 2 != 0 || count < 8 || trace.silent() ||
        !spectrum::band_holds(count, lowest, 1))
        return d;
    std::vector<double> reference(count), error(count);
    for (std::size_t j = 0; j < count; ++j) {
        reference[j] = sinc2_at(trace.samples, trace.settings.sinc2_length, (j + 1) * step - 1);
        error[j] = d.samples[j] - reference[j];
    }
    std::unique_ptr<spectrum::Analyser>& transform = transforms_[count];
    if (!transform) transform = std::make_unique<spectrum::Analyser>(count);
    spectrum::Spectrum signal, noise;
    transform->run(reference, signal);
    transform->run(error, noise);
    d.sqnr_db = spectrum::in_band_sqnr(signal, noise, 1);
    return d;
}

}  // namespace oversampling
