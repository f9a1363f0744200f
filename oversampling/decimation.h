// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/signal_trace.h"
#include "spectrum/spectrum.h"

namespace oversampling {

// The converter's output as a real one gives it: the sinc² filter's output taken every R
// clocks (R the oversampling ratio), output j at cycle (j + 1) R, and the in-band SQNR of
// those samples at the output rate, where the whole of their spectrum is the band.
struct Decimation {
    int factor = 0;
    std::vector<double> samples;
    // The samples against the input through the same sinc² filter, taken at the same
    // cycles: the signal is that reference's power in bins 1 to N/2 of the N samples,
    // the noise the power there of the samples less it, both windowed alike. None where
    // the samples are not a whole number of periods of even length 8 or more, the input
    // is silent, or its lowest frequency and the bin above lie beyond the output's band.
    std::optional<double> sqnr_db;
};

// Whether cycle n (0-based) is one the decimation takes: its number a whole multiple of factor.
inline bool decimated_at(std::size_t n, int factor) {
    return (n + 1) % static_cast<std::size_t>(factor) == 0;
}

// The sinc² filter of `length` on any samples at cycle n (0-based), as it starts empty:
// the triangle of weights (length - |k - (length - 1)|) / length² over samples n - k.
double sinc2_at(std::span<const float> samples, int length, std::size_t n);

// Decimates a trace whose filters are made, keeping a transform for each output length.
class Decimator {
public:
    Decimator();
    ~Decimator();
    Decimation decimate(const engine::SignalTrace& trace, int factor);

private:
    std::map<std::size_t, std::unique_ptr<spectrum::Analyser>> transforms_;
};

}  // namespace oversampling
