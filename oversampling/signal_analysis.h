// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "amplitude_sweep.h"
#include "decimation.h"
#include "engine/function_ref.h"
#include "engine/signal_trace.h"
#include "engine/stream_period.h"
#include "spectrum/spectrum.h"

namespace oversampling {

// What the window 信号 is set to: the input and modulator as the command line takes
// them, the oversampling ratio of the signal band, and the word length of the
// successive-approximation converter set beside the modulator.
struct SignalChoice {
    engine::SignalSettings signal;
    int osr = 64;
    int sar_bits = 8;
    // Whether a change that moves the SQNR against the amplitude sweeps it again at once.
    // A front end on one thread asks for the rest first, draws it, then asks again with
    // the sweep; meanwhile the analysis keeps the last sweep (amplitudes_pending()).
    bool sweep_amplitudes = true;
};

// The ratios whose measured SQNR the window plots: powers of two whose band holds the
// input's lowest frequency.
inline constexpr int kLeastOsr = 4;
inline constexpr int kMostOsr = 1024;

struct OsrPoint {
    int osr = 0;
    double sqnr_db = 0;
};

// Everything the window shows, computed without the toolkit.
struct SignalAnalysis {
    SignalChoice choice;
    engine::SignalTrace trace;
    // The converter samples the input at cycle 1, N + 2, 2N + 3, …: N clocks for its
    // N comparisons and one to take the next sample. Its code/2^N, one value a cycle,
    // held from the clock its conversion ends (its next sample's) to the next one's;
    // NaN before the first conversion ends, at cycle N + 2.
    std::vector<double> sar_held;
    std::optional<engine::StreamPeriod> period;  // an idle tone: the stream repeats
    // The index of the bit from which the stream is one bit over and over, all ones or
    // all zeros: a stream stuck so is no idle tone, and period is then empty.
    std::optional<std::size_t> stuck;
    spectrum::Spectrum spectrum;          // empty for a record of odd length
    spectrum::Spectrum error;             // of the bits less the input: the SQNR's noise
    double noise_transfer_offset_db = 0;  // the measured floor less the ideal noise
    // In band at choice.osr (spectrum::in_band_sqnr), for an input that moves whose
    // lowest frequency the band holds.
    std::optional<double> sqnr_db;
    // The order shown's sinc² output taken every choice.osr clocks, and its SQNR.
    Decimation decimation;
    // The measured in-band SQNR against the ratio, order 1 at [0] and 2 at [1]; the
    // other order's stream is run for it. Empty for an input that is silent.
    std::array<std::vector<OsrPoint>, 2> measured;
    // Whether each order's stream passes its integrators' bound (engine::find_overload).
    std::array<bool, 2> overloaded{};
    // The in-band SQNR at choice.osr against the amplitude, both orders, for the input's
    // shape, offset, frequency and cycles.
    AmplitudeSweep amplitudes;
};

// Whether the shape moves by its amplitude, every one but a constant: at amplitude 0, or
// one too small to move a sample, it is silent and has no SQNR.
bool moves(engine::SignalShape shape);

// The cycles at which the converter takes its samples, and why, in one place.
int sar_sample_spacing(int bits);
// The held steps of cycles first + 1 to first + outputs.size() alone, as sar_held holds
// them: a window of a long input shows them without converting the whole input.
void held_steps(std::span<const float> samples, int bits, std::size_t first, std::span<double> outputs);

// The parts of an analysis, in the order they are ready.
enum class AnalysisPart {
    time,        // the choice, the order shown's stream and integrators, its idle tone
    spectrum,    // and its spectrum, the ideal curve's offset, the SQNR and its measured points
    orders,      // and the other order's measured points, the filters, the held steps
    amplitudes,  // and the SQNR against the amplitude: the whole analysis
};
using PartReady = engine::FunctionRef<void(AnalysisPart)>;

// Runs the modulators and their spectra for a choice, keeping the transforms' plans
// for the next choice of the same length. Both orders run on each new input, the
// other on a thread of its own beside the order shown: its measured SQNR is plotted,
// and a change of the order then runs no modulator, only what the order shown alone
// needs (its idle tone, the ideal curve's offset). Of the rest, a change runs
// again only what it touches: the filters for their lengths, the converter's held
// steps for its bits, the SQNR for the ratio; the input's shape is kept when only
// its amplitude or offset moves.
class SignalAnalyser {
public:
    SignalAnalyser();
    ~SignalAnalyser();
    // The analysis of the choice, kept until the next call.
    // Throws std::invalid_argument for settings outside their ranges, keeping the last.
    const SignalAnalysis& analyse(const SignalChoice& choice);
    // The same, telling each part as soon as it is ready, so that it can be drawn while
    // the rest is made beside it. Within ready(part), current() may be read up to that
    // part only: the rest is being written on other threads.
    const SignalAnalysis& analyse(const SignalChoice& choice, PartReady ready);
    // The last analysis; one of no cycles before the first.
    const SignalAnalysis& current() const { return orders_[shown_]; }
    // Whether the last analysis left a sweep of the amplitudes due (sweep_amplitudes off):
    // its amplitudes are then those of an earlier choice.
    bool amplitudes_pending() const { return sweep_pending_; }
    // A sweep made elsewhere for the choice's settings and ratio (by another analyser, as
    // the page's worker makes it beside the page), kept as if made here: the next
    // analysis of those settings reads it and sweeps no more.
    void take_sweep(const SignalChoice& choice, AmplitudeSweep sweep);

private:
    // A transform of one length, one for each of the two orders run at once.
    using Transforms = std::array<std::unique_ptr<spectrum::Analyser>, 2>;
    void take_input(const engine::SignalSettings& settings);
    void run_stream(const engine::SignalSettings& settings, SignalAnalysis& analysis) const;
    void run_spectrum(const engine::SignalSettings& settings, spectrum::Analyser& transform,
                      SignalAnalysis& analysis) const;
    void describe_time(SignalAnalysis& analysis);
    void describe_spectrum(const engine::SignalSettings& settings, SignalAnalysis& analysis);
    // The parts of analyse(): a new input starts the work that runs beside the parts
    // drawn; an input kept keeps its held steps.
    struct Running;
    void start_new_input(const SignalChoice& choice, SignalAnalysis& analysis, Running& running);
    void keep_held_steps(const SignalChoice& choice, SignalAnalysis& analysis);

    std::map<std::size_t, Transforms> transforms_;
    // The ideal noise transfer at a length, order 1 at [0], made when first fitted.
    std::map<std::size_t, std::array<std::vector<double>, 2>> curves_;
    std::optional<engine::SignalSettings> input_;  // what shape_ and samples_ were made for
    std::vector<double> shape_;
    std::vector<double> one_period_;  // a sine of one period over the record's length, once made
    std::vector<float> samples_;
    spectrum::Spectrum input_spectrum_;     // of samples_, for an even length: the SQNR's signal
    std::array<SignalAnalysis, 2> orders_;  // order 1 at [0], 2 at [1], on samples_
    std::size_t shown_ = 0;
    // Whether an order's idle tone and ideal curve's offset are made for its stream:
    // only for the order shown, beside which the other's stream is run.
    struct Described {
        bool period = false;
        bool curve = false;
    };
    std::array<Described, 2> described_{};
    int held_bits_ = 0;  // the word length of the held steps, which the order shown holds
    // The sweep of the amplitudes, made again only for a new shape, offset, frequency,
    // cycles or ratio: a new amplitude or order leaves it.
    AmplitudeSweeper sweeper_;
    Decimator decimator_;
    std::optional<std::pair<engine::SignalSettings, int>> swept_;
    AmplitudeSweep sweep_;
    bool sweep_pending_ = false;
};

}  // namespace oversampling
