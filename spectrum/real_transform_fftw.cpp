// SPDX-License-Identifier: GPL-3.0-or-later
#include <fftw3.h>

#include "real_transform.h"

namespace spectrum {

// The record is copied in and its bins come out in the same place: the transform
// then works in half the memory of one from the record to a buffer of bins, and at
// 65,536 samples runs faster by more than the copy costs.
struct RealTransform::Plan {
    fftw_complex* bins;
    fftw_plan plan;
};

RealTransform::RealTransform(std::size_t length) : plan_(std::make_unique<Plan>()) {
    plan_->bins = fftw_alloc_complex(length / 2 + 1);
    // Planned by estimate: measuring would cost a one-off command more than the transform.
    plan_->plan =
        fftw_plan_dft_r2c_1d(static_cast<int>(length), &plan_->bins[0][0], plan_->bins, FFTW_ESTIMATE);
}

RealTransform::~RealTransform() {
    fftw_destroy_plan(plan_->plan);
    fftw_free(plan_->bins);
}

double* RealTransform::record() { return &plan_->bins[0][0]; }

double* RealTransform::run() {
    fftw_execute(plan_->plan);
    return &plan_->bins[0][0];
}

}  // namespace spectrum
