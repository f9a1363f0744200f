// SPDX-License-Identifier: GPL-3.0-or-later
#include <kissfft/kissfft.hh>

#include <complex>
#include <vector>

#include "real_transform.h"

namespace spectrum {

// kissfft takes a real record of N samples as N/2 complex ones and leaves bins 0 to
// N/2 - 1, bin N/2's real part in bin 0's imaginary: it is moved out to its own place.
struct RealTransform::Plan {
    explicit Plan(std::size_t length) : transform(length / 2, false), record(length), bins(length / 2 + 1) {}
    kissfft<double> transform;
    std::vector<double> record;
    std::vector<std::complex<double>> bins;
};

RealTransform::RealTransform(std::size_t length) : plan_(std::make_unique<Plan>(length)) {}

RealTransform::~RealTransform() = default;

double* RealTransform::record() { return plan_->record.data(); }

double* RealTransform::run() {
    Plan& p = *plan_;
    p.transform.transform_real(p.record.data(), p.bins.data());
    p.bins.back() = {p.bins.front().imag(), 0.0};
    p.bins.front() = {p.bins.front().real(), 0.0};
    return reinterpret_cast<double*>(p.bins.data());
}

}  // namespace spectrum
