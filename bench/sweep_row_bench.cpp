// SPDX-License-Identifier: GPL-3.0-or-later
// One sweep row: its input text, the conversion, and the CSV row through the
// checked writer, beside a floor that writes the same bytes from fixed texts.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "cli/checked_output.h"
#include "cli/conversion_record.h"
#include "cli/decimal_sweep.h"
#include "engine/conversion_trace.h"
#include "forms/number_text.h"

namespace {

// Both write to /dev/null, so the writer's buffering and checks count but no disk does.
class NullOutput {
public:
    NullOutput() : descriptor_(::open("/dev/null", O_WRONLY)), out_(descriptor_) {}
    ~NullOutput() { ::close(descriptor_); }
    cli::CheckedOutput& out() { return out_; }

private:
    int descriptor_;
    cli::CheckedOutput out_;
};

void BM_SweepRowCsv(benchmark::State& state) {
    const cli::DecimalSweep sweep("0", "1", "0.001");
    NullOutput null;
    engine::ConversionTrace trace;  // refilled a row, as the sweep does
    for (auto _ : state) {
        const std::string text = sweep.row_text(300);
        const forms::SingleFromText number = forms::text_to_single(text);
        engine::trace_conversion_into(trace, number.value);
        cli::write_csv_row(null.out(), text, trace);
    }
    if (!null.out().flush()) state.SkipWithError("the writer failed");
}
BENCHMARK(BM_SweepRowCsv);

// Floor: the 0.3 row's fourteen fields as fixed texts through the same writer.
void BM_SweepRowFloor_FixedTexts(benchmark::State& state) {
    static const char* const kFields[] = {
        "0.3",
        ",0.300000011920928955078125",
        ",0x3e99999a",
        ",8",
        ",10000000 01000000 01100000 01010000 01001000 01001100 01001110 01001101",
        ",01001100",
        ",76",
        ",30",
        ",100100100100010010010001001001",
        ",10",
        ",0.296875",
        ",-0.003125011920928955",
        ",0.3333333333333333",
        ",0.03333332141240436",
    };
    NullOutput null;
    for (auto _ : state) {
        for (const char* field : kFields) null.out() << field;
        null.out() << '\n';
    }
    if (!null.out().flush()) state.SkipWithError("the writer failed");
}
BENCHMARK(BM_SweepRowFloor_FixedTexts);

}  // namespace
