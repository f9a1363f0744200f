// SPDX-License-Identifier: GPL-3.0-or-later
// kelvasto-verify: proves the engine's converters bit-exact against an exact model
// of our own, input pattern by input pattern, and the model against MPFR on samples.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "mpfr_oracle.h"
#include "pattern_plan.h"
#include "verification.h"

namespace {

using verify::Chunk;

// The exhaustive stages vary at most the word length and keep to these 30 cycles; other stream
// lengths come up only in the samples of all_bits_stages().
constexpr int kWindowBits = 8;
constexpr int kWindowCycles = 30;

// One plan that run() hands as a whole to one of the two checks. Because against_mpfr defaults to
// false, a list that leaves it out goes to the engine check.
struct Stage {
    std::string title;
    std::vector<Chunk> plan;
    bool against_mpfr = false;
};

// Takes the first list by value so that callers growing a plan in a loop can move it in and out
// instead of copying every chunk gathered so far.
std::vector<Chunk> joined(std::vector<Chunk> a, const std::vector<Chunk>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Stage> every_pattern_stages() {
    return {
        {"every pattern, 8 bits, 30 cycles",
         verify::every_pattern(kWindowBits, kWindowCycles, 0, 0xFFFFFFFF)},
        {"stratified sample, 8 bits, 30 cycles", verify::stratified_sample(kWindowBits, {kWindowCycles}, 64),
         true},
    };
}

// Every value in [0, 1] (and -0, the first pattern of its stratum) at 8 and at 16 bits,
// every threshold and its neighbours at every word length, plus a sample of the rest.
std::vector<Stage> ci_stages() {
    std::vector<Chunk> thresholds;
    for (int bits = 1; bits <= 16; ++bits)
        thresholds = joined(std::move(thresholds), verify::thresholds_and_neighbours(bits, kWindowCycles));
    return {
        {"thresholds and their neighbours, 1 to 16 bits, 30 cycles", std::move(thresholds)},
        {"every pattern in [0, 1], 8 bits, 30 cycles",
         verify::every_pattern(kWindowBits, kWindowCycles, 0, verify::kLastPatternOfOne)},
        {"every pattern in [0, 1], 16 bits, 30 cycles",
         verify::every_pattern(16, kWindowCycles, 0, verify::kLastPatternOfOne)},
        {"stratified sample of the rest, 8 bits, 30 cycles",
         verify::stratified_sample(kWindowBits, {kWindowCycles}, 1U << 15, verify::kLastPatternOfOne + 1)},
        {"stratified sample, 8 bits, 30 cycles", verify::stratified_sample(kWindowBits, {kWindowCycles}, 64),
         true},
    };
}

// The samples first, as they take seconds; then every value in [0, 1] per word length.
std::vector<Stage> all_bits_stages() {
    // None of these is 30, since the exhaustive stages further down already run 30 cycles at every
    // word length.
    const std::vector<int> long_cycles = {4096, 4095, 1000, 257, 31};
    std::vector<Chunk> long_streams;
    std::vector<Chunk> oracle_sample;
    for (int bits = 1; bits <= 16; ++bits) {
        long_streams = joined(std::move(long_streams), verify::stratified_sample(bits, long_cycles, 1024));
        // The same word lengths and cycle counts as the engine's sample, but with 2 as the last
        // argument instead of 1024, which gives MPFR a plan of its own.
        oracle_sample = joined(std::move(oracle_sample), verify::stratified_sample(bits, long_cycles, 2));
    }
    std::vector<Stage> stages;
    stages.push_back({"stratified sample, 1 to 16 bits, 31 to 4096 cycles", std::move(long_streams)});
    // The title matches the stage before it; the "model vs MPFR" prefix that run() prints tells
    // the two result lines apart.
    stages.push_back({"stratified sample, 1 to 16 bits, 31 to 4096 cycles", std::move(oracle_sample), true});
    for (int bits = 1; bits <= 16; ++bits) {
        stages.push_back({"every pattern in [0, 1], " + std::to_string(bits) + " bits, 30 cycles",
                          verify::every_pattern(bits, kWindowCycles, 0, verify::kLastPatternOfOne)});
    }
    return stages;
}

// Shows only the mismatches kept in the tally, so the list can be shorter than the count printed
// above it. Checks that could not run are listed as well, because they fail the run even when no
// mismatch was found.
void print_mismatches(const verify::Tally& tally) {
    for (const verify::Mismatch& mismatch : tally.first) {
        // The input is a bit pattern, shown raw and as the float it encodes: 0x3F800000 prints as
        // 1. Nine significant digits are enough to tell any two finite floats apart.
        std::printf("  input 0x%08X (%.9g), %d bits, %d cycles\n    expected %s\n    got      %s\n",
                    static_cast<unsigned>(mismatch.input),
                    static_cast<double>(std::bit_cast<float>(mismatch.input)), mismatch.bits, mismatch.cycles,
                    mismatch.expected.c_str(), mismatch.got.c_str());
    }
    for (const std::string& error : tally.errors) std::printf("  could not check: %s\n", error.c_str());
}

int run(int argc, char** argv) {
    CLI::App app{"Checks the converters against an exact model, input pattern by input pattern."};
    bool ci = false;
    bool all_bits = false;
    bool integrators = false;
    // hardware_concurrency() may return 0 when the count is unknown, so the default is raised to
    // at least one thread.
    int threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    auto* ci_option = app.add_flag(
        "--ci", ci, "every threshold and its neighbours, [0, 1] at 8 and 16 bits, and a sample of the rest");
    app.add_flag("--all-bits", all_bits, "word lengths 1 to 16 over [0, 1], and long streams on a sample")
        ->excludes(ci_option);
    app.add_flag("--integrators", integrators, "also compare every stored integrator value");
    app.add_option("--threads", threads, "threads to run on (default: every core)")
        ->check(CLI::Range(1, 1024));
    // On a parse error or a request for help this macro prints the text and returns from run()
    // with CLI11's exit code, so nothing below it runs.
    CLI11_PARSE(app, argc, argv);

    // The parser refuses --ci together with --all-bits, so the order of these tests settles
    // nothing between them; with neither flag every 32-bit pattern is run.
    const std::vector<Stage> stages = ci         ? ci_stages()
                                      : all_bits ? all_bits_stages()
                                                 : every_pattern_stages();
    std::printf("engine against the exact model%s; the model against MPFR on samples; %d threads\n",
                integrators ? " (codes, bits and integrators)" : " (codes and bits)", threads);
    // The stages can take long, and redirected output is buffered, so the heading is flushed here
    // and each result after its stage.
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    std::uint64_t checked = 0;
    std::uint64_t mismatches = 0;
    bool failed = false;
    for (const Stage& stage : stages) {
        const auto stage_start = std::chrono::steady_clock::now();
        // Only the MPFR stages drop to one thread when the oracle cannot be shared between
        // threads; the engine stages keep the full number.
        const int stage_threads = stage.against_mpfr && !verify::oracle_thread_safe() ? 1 : threads;
        const verify::Tally tally =
            stage.against_mpfr ? verify::model_against_mpfr(stage.plan, stage_threads)
                               : verify::engine_against_model(stage.plan, integrators, stage_threads);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - stage_start;
        std::printf("%s %s: %llu patterns checked, %llu mismatches, %.1f s\n",
                    stage.against_mpfr ? "model vs MPFR, " : "engine vs model,", stage.title.c_str(),
                    static_cast<unsigned long long>(tally.checked),
                    static_cast<unsigned long long>(tally.mismatches), seconds.count());
        print_mismatches(tally);
        std::fflush(stdout);
        // The closing totals count engine patterns only. The samples against MPFR test the model
        // itself, and adding them would count patterns the engine was not run on.
        if (!stage.against_mpfr) {
            checked += tally.checked;
            mismatches += tally.mismatches;
        }
        // A failure is remembered rather than ending the loop, so later stages still run and
        // report. Mismatches against MPFR and checks that could not run count too, although the
        // totals leave them out.
        failed = failed || tally.mismatches != 0 || !tally.errors.empty();
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("patterns checked: %llu\nmismatches: %llu\ntime: %.1f s on %d threads\n",
                static_cast<unsigned long long>(checked), static_cast<unsigned long long>(mismatches),
                seconds.count(), threads);
    // The error flag of stdout stays set once a write has failed, so this also catches output lost
    // in an earlier stage. Without it a full disk could end in exit code 0 with results missing.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "kelvasto-verify: could not write the results\n");
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Turns an exception that leaves run() into a message and exit code 1, the same code as for a
    // mismatch.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kelvasto-verify: %s\n", error.what());
        return 1;
    }
}
