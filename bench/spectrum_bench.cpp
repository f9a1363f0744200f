// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum of a 65,536-bit stream against FFTW's own real-to-complex plan of the
// same length: the mean, the window and the power are the extra work. The goal is
// at most 1.2 times the floor; ./dev bench writes the last run's figures to
// docs/performance.md.

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <vector>

#include "engine/signal_trace.h"
#include "spectrum/spectrum.h"

namespace {

constexpr std::size_t kBits = 65536;

// The stream of the default sine, 0.3 around 0.5 at 31/65536, as the spectrum reads it.
std::vector<double> stream_bits() {
    const engine::SignalTrace trace = engine::trace_signal({});
    return {trace.bits.begin(), trace.bits.end()};
}

void BM_BitSpectrum_65536(benchmark::State& state) {
    const std::vector<double> bits = stream_bits();
    spectrum::Analyser analyser(kBits);
    spectrum::Spectrum out;
    for (auto _ : state) {
        analyser.run(bits, out);
        benchmark::DoNotOptimize(out.power.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BitSpectrum_65536)->Unit(benchmark::kMicrosecond);

// The same, and every bin's level in dBFS, as --spectrum writes them.
void BM_BitSpectrumWithLevels_65536(benchmark::State& state) {
    const std::vector<double> bits = stream_bits();
    spectrum::Analyser analyser(kBits);
    spectrum::Spectrum out;
    std::vector<double> levels(kBits / 2 + 1);
    for (auto _ : state) {
        analyser.run(bits, out);
        for (std::size_t k = 0; k < out.bins(); ++k) levels[k] = out.level_dbfs(k);
        benchmark::DoNotOptimize(levels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BitSpectrumWithLevels_65536)->Unit(benchmark::kMicrosecond);

// Floor: FFTW's r2c plan of the same length and the same planner flag, executed on
// the bits already in its buffer.
void BM_BitSpectrumFloor_FftwR2c_65536(benchmark::State& state) {
    const std::vector<double> bits = stream_bits();
    double* in = fftw_alloc_real(kBits);
    fftw_complex* out = fftw_alloc_complex(kBits / 2 + 1);
    const fftw_plan plan = fftw_plan_dft_r2c_1d(static_cast<int>(kBits), in, out, FFTW_ESTIMATE);
    std::copy(bits.begin(), bits.end(), in);
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(out);
    fftw_free(in);
}
BENCHMARK(BM_BitSpectrumFloor_FftwR2c_65536)->Unit(benchmark::kMicrosecond);

// The same plan in place, as the spectrum runs it: an in-place transform overwrites
// its record, so the bits are copied in for every run.
void BM_BitSpectrumFloor_FftwR2cInPlace_65536(benchmark::State& state) {
    const std::vector<double> bits = stream_bits();
    fftw_complex* data = fftw_alloc_complex(kBits / 2 + 1);
    const fftw_plan plan = fftw_plan_dft_r2c_1d(static_cast<int>(kBits), &data[0][0], data, FFTW_ESTIMATE);
    for (auto _ : state) {
        std::copy(bits.begin(), bits.end(), &data[0][0]);
        fftw_execute(plan);
        benchmark::DoNotOptimize(data);
        benchmark::ClobberMemory();
    }
    fftw_destroy_plan(plan);
    fftw_free(data);
}
BENCHMARK(BM_BitSpectrumFloor_FftwR2cInPlace_65536)->Unit(benchmark::kMicrosecond);

}  // namespace
