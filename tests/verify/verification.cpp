// SPDX-License-Identifier: GPL-3.0-or-later
#include "verification.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/delta_sigma.h"
#include "engine/successive_approximation.h"
#include "exact_model.h"
#include "mpfr_oracle.h"

namespace verify {

namespace {

// Records what the exact model gives for one pattern.
void run_model(std::uint32_t pattern, const Chunk& chunk, RecordedConversion& out) {
    const Binary32 x = decode(pattern);
    out.start(exact_sar_code(x, chunk.bits), chunk.cycles);
    // The stream starts from the code's lowest bit, so the code has to be recorded first.
    exact_stream(x, static_cast<int>(out.code() & 1), chunk.cycles, [&](bool bit, const auto& stored) {
        // The stored value is turned into a pattern only when the recording keeps it.
        out.record(bit, out.keeps_integrators() ? stored.pattern() : 0);
    });
}

// Runs one pattern through the exact model and the engine. The model is the expected side, and
// both recordings get the same flag, so integrators are compared either for both or not at all.
class EngineCheck {
public:
    explicit EngineCheck(bool integrators) : model_(integrators), engine_(integrators) {}

    std::optional<Mismatch> operator()(const Chunk& chunk, std::uint32_t pattern) {
        run_model(pattern, chunk, model_);
        const auto input = std::bit_cast<float>(pattern);
        engine::SuccessiveApproximation sar(input, chunk.bits);
        // Steps run from 1 to bits, each trial bit set before it is decided. The code and the bit
        // register are read only after the last step.
        for (int step = 1; step <= chunk.bits; ++step) {
            sar.set_trial_bit(step);
            sar.decide(step);
        }
        // Recording must start before the stream runs, since record() throws once the room given
        // here is used up.
        engine_.start(sar.code(), chunk.cycles);
        engine::run_bit_stream(input, sar.bit_register(), chunk.cycles, [&](const engine::Cycle& cycle) {
            engine_.record(cycle.bit, std::bit_cast<std::uint32_t>(cycle.integrator_after));
        });
        return compare(pattern, chunk.bits, model_, engine_);
    }

private:
    RecordedConversion model_;
    RecordedConversion engine_;
};

// Here the MPFR result is the expected side and the exact model is the one under test. Both keep
// integrators, so every cycle's stored value is compared.
class OracleCheck {
public:
    std::optional<Mismatch> operator()(const Chunk& chunk, std::uint32_t pattern) {
        const OracleConversion conversion = mpfr_conversion(pattern, chunk.bits, chunk.cycles);
        oracle_.start(conversion.code, chunk.cycles);
        for (std::size_t cycle = 0; cycle < conversion.bits.size(); ++cycle)
            oracle_.record(conversion.bits[cycle], conversion.integrators[cycle]);
        run_model(pattern, chunk, model_);
        return compare(pattern, chunk.bits, oracle_, model_);
    }

private:
    RecordedConversion oracle_{true};
    RecordedConversion model_{true};
};

// Orders by word length, then by input pattern as an unsigned number, so negative inputs come
// after positive ones.
bool lower(const Mismatch& a, const Mismatch& b) {
    return a.bits != b.bits ? a.bits < b.bits : a.input < b.input;
}

void keep_lowest(std::vector<Mismatch>& mismatches) {
    std::sort(mismatches.begin(), mismatches.end(), lower);
    if (mismatches.size() > kMismatchesShown) mismatches.resize(kMismatchesShown);
}

// Threads take chunks in turn; each keeps its own tally and its own check, whose
// buffers are reused from pattern to pattern.
template <class MakeCheck>
Tally run_on_threads(const std::vector<Chunk>& plan, int threads, MakeCheck make_check) {
    // Each increment hands out one index, so no chunk is run twice and quick threads take more of
    // them.
    std::atomic<std::size_t> next{0};
    std::mutex merge;
    Tally total;
    const auto work = [&] {
        Tally mine;
        try {
            // The check is made inside the try block because an exception that leaves a thread's
            // function would end the program.
            auto check = make_check();
            for (std::size_t index = next++; index < plan.size(); index = next++) {
                const Chunk& chunk = plan[index];
                for (std::uint32_t i = 0; i < chunk.count; ++i) {
                    const std::uint32_t pattern = chunk.pattern(i);
                    if (auto mismatch = check(chunk, pattern)) {
                        ++mine.mismatches;
                        mine.first.push_back(std::move(*mismatch));
                        // Trimming only past four times the limit avoids a sort at every mismatch
                        // while keeping the list small. A dropped entry has enough lower ones
                        // ahead of it that it could not be in the final list, and mine.mismatches
                        // still counts it.
                        if (mine.first.size() > 4 * kMismatchesShown) keep_lowest(mine.first);
                    }
                }
                // Counted only once the whole chunk is done, so a chunk cut short by an exception
                // adds nothing to checked, though the mismatches it found remain.
                mine.checked += chunk.count;
            }
        } catch (const std::exception& error) {
            // The error ends this worker only; the others go on taking the remaining chunks.
            mine.errors.emplace_back(error.what());
        }
        // Each worker merges once, at its end, also after an error, so the lock is not taken while
        // patterns are checked.
        const std::lock_guard<std::mutex> lock(merge);
        total.checked += mine.checked;
        total.mismatches += mine.mismatches;
        total.first.insert(total.first.end(), mine.first.begin(), mine.first.end());
        total.errors.insert(total.errors.end(), mine.errors.begin(), mine.errors.end());
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < std::max(threads, 1); ++i) workers.emplace_back(work);
    // Destroying a jthread joins it, so total is complete, and no longer shared, from here on.
    workers.clear();
    // Workers finish in varying order; sorting the merged list puts the lowest mismatches first
    // whatever that order was.
    keep_lowest(total.first);
    return total;
}

}  // namespace

Tally engine_against_model(const std::vector<Chunk>& plan, bool compare_integrators, int threads) {
    return run_on_threads(plan, threads, [&] { return EngineCheck(compare_integrators); });
}

// Each conversion changes MPFR's exponent range, so more than one thread requires
// oracle_thread_safe() to be true.
Tally model_against_mpfr(const std::vector<Chunk>& plan, int threads) {
    return run_on_threads(plan, threads, [] { return OracleCheck(); });
}

}  // namespace verify
