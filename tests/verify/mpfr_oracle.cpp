// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpfr_oracle.h"

#include <mpfr.h>

#include <bit>

namespace verify {

namespace {

// A binary32-sized MPFR number that frees itself.
class Single {
public:
    // 24 bits is binary32's significand with the implicit leading one counted. The value starts as
    // NaN, so it must be set before it is read.
    Single() { mpfr_init2(value_, 24); }
    ~Single() { mpfr_clear(value_); }
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// Binary32's exponent range while a conversion runs: MPFR's exponent counts from a
// significand in [0.5, 1), so normal values span 2^-126 to below 2^128 and the
// lowest subnormal 2^-149 is 0.5 * 2^-148.
class Binary32Range {
public:
    // The exponent range is MPFR state shared by every number, so the old one is saved here and
    // put back on every way out of the scope.
    Binary32Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-148);
        mpfr_set_emax(128);
    }
    ~Binary32Range() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    Binary32Range(const Binary32Range&) = delete;
    Binary32Range& operator=(const Binary32Range&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// A NaN's sign and payload carry no meaning here, so all NaNs become one pattern before they are
// stored.
std::uint32_t pattern_of(mpfr_ptr value) {
    if (mpfr_nan_p(value) != 0) return 0x7FC00000;
    return std::bit_cast<std::uint32_t>(mpfr_get_flt(value, MPFR_RNDN));
}

}  // namespace

// Finds the code by successive approximation, then runs the bit stream with the same input. With
// input 0.5 and 8 bits the code is 128, the first feedback is 0, and the integrator goes 0.5, 0,
// -0.5, giving bits 1, 1, 0.
OracleConversion mpfr_conversion(std::uint32_t input, int bits, int cycles) {
    const Binary32Range range;
    Single x;
    Single threshold;
    Single term;
    mpfr_set_flt(x.get(), std::bit_cast<float>(input), MPFR_RNDN);

    OracleConversion result;
    for (int step = 1; step <= bits; ++step) {
        const std::uint32_t trial = result.code | std::uint32_t{1} << (bits - step);
        mpfr_set_zero(threshold.get(), 1);
        for (int cell = 0; cell < bits; ++cell) {
            if (((trial >> cell) & 1) == 0) continue;
            // Cell c weighs 2^(c - bits): with 8 bits, cell 7 adds 0.5 and cell 0 adds 1/256.
            mpfr_set_ui_2exp(term.get(), 1, cell - bits, MPFR_RNDN);
            const int inexact = mpfr_add(threshold.get(), threshold.get(), term.get(), MPFR_RNDN);
            // The ternary value of the addition tells the subnormal rounding which way the first
            // rounding went, so the result is not rounded twice.
            mpfr_subnormalize(threshold.get(), inexact, MPFR_RNDN);
        }
        // A comparison with NaN is false, so a NaN input keeps no trial bit and ends with code 0.
        if (mpfr_greaterequal_p(x.get(), threshold.get()) != 0) result.code = trial;
    }

    Single integrator;
    Single feedback;
    mpfr_set_zero(integrator.get(), 1);
    // The code's lowest bit is the first feedback, 0 or +1; later cycles feed back 0 or -1.
    mpfr_set_si(feedback.get(), static_cast<long>(result.code & 1), MPFR_RNDN);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // mpfr_sum rounds the exact three-term sum once.
        mpfr_ptr terms[] = {integrator.get(), x.get(), feedback.get()};
        Single sum;
        const int inexact = mpfr_sum(sum.get(), terms, 3, MPFR_RNDN);
        mpfr_subnormalize(sum.get(), inexact, MPFR_RNDN);
        mpfr_set(integrator.get(), sum.get(), MPFR_RNDN);
        // mpfr_sgn gives 0 for NaN, which would pass as high without the second test. A zero of
        // either sign is high.
        const bool high = mpfr_sgn(integrator.get()) >= 0 && mpfr_nan_p(integrator.get()) == 0;
        mpfr_set_si(feedback.get(), high ? -1 : 0, MPFR_RNDN);
        result.bits.push_back(high);
        result.integrators.push_back(pattern_of(integrator.get()));
    }
    return result;
}

bool oracle_thread_safe() { return mpfr_buildopt_tls_p() != 0; }

}  // namespace verify
