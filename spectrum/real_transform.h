// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>

namespace spectrum {

// The forward transform of a real record of one even length, planned once: FFTW on
// the desktop, kissfft's header in the browser, behind the same few calls.
class RealTransform {
public:
    explicit RealTransform(std::size_t length);
    ~RealTransform();
    RealTransform(const RealTransform&) = delete;
    RealTransform& operator=(const RealTransform&) = delete;

    // Where the record's length samples are written before run().
    double* record();
    // Transforms the record: bins 0 to length/2 as re, im pairs, valid until the next run.
    double* run();

private:
    struct Plan;
    std::unique_ptr<Plan> plan_;
};

}  // namespace spectrum
