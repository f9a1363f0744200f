// SPDX-License-Identifier: GPL-3.0-or-later
#include "resolution_content.h"

#include <algorithm>
#include <cmath>

#include "decimal_text.h"
#include "engine/successive_approximation.h"
#include "explanation_tables.h"

namespace explain {

namespace {

// Must equal the literal repeated in each KELVASTO_TRANSLATABLE below: the lookup uses this one,
// while lupdate collects texts from the macro's.
constexpr const char* kContext = "explanation::resolution";

// Drops the error's sign and keeps the true size beside the drawn one, so that sentences can quote
// 0 while the log axis gets kZeroErrorLevel.
ErrorPoint point(int time, double error) {
    const double size = std::fabs(error);
    return {time, size, size == 0 ? kZeroErrorLevel : size, size == 0};
}

}  // namespace

// For input 0.3 at 8 bits, step 1 leaves code 0 and an error of about 0.3; step 2 leaves 64, so
// 64/256 = 0.25 and about 0.05. The averages are matched to the trace's cycles by index, so
// running_averages must not return more entries than there are cycles.
Resolution resolution(const engine::ConversionTrace& trace) {
    Resolution errors;
    const auto input = static_cast<double>(trace.input_voltage);
    for (const engine::SarStep& step : trace.steps) {
        errors.sar.push_back(
            point(step.step, engine::code_fraction(step.code_after, trace.settings.bits) - input));
    }
    const std::vector<RunningAverage> averages = running_averages(trace);
    for (std::size_t i = 0; i < averages.size(); ++i)
        errors.delta_sigma.push_back(point(trace.cycles[i].number, averages[i].error));
    return errors;
}

// Exact, since only the exponent changes: step 3 gives 0.125.
double sar_envelope(int step) { return std::ldexp(1.0, -step); }

// Cycles count from 1; 0 would divide by zero.
double delta_sigma_envelope(int cycle) { return 1.0 / cycle; }

// Shifts a long long, so that 8 bits give 256 and large word lengths do not overflow an int. bits
// must be from 0 to 62.
long long cycles_to_match(int bits) { return 1LL << bits; }

// The arguments fill %1 to %5 in order, and %1 is used several times. An empty list of errors is
// reported as 0.
Message resolution_sentence(const engine::ConversionTrace& trace, const Resolution& errors) {
    const int bits = trace.settings.bits;
    const auto last_error = [](const std::vector<ErrorPoint>& points) {
        return points.empty() ? 0.0 : points.back().error;
    };
    return translatable(
        kContext,
        KELVASTO_TRANSLATABLE(
            "explanation::resolution",
            "逐次比較型の誤差は 1 ステップごとに半分 (2<sup>−k</sup>) になり、%1 ステップで "
            "2<sup>−%1</sup> 以下になります。ΔΣ型の平均の誤差は 1/m でしか減らないので、%1 "
            "ビットに並ぶには平均するだけで約 %2 サイクルかかります。この入力の誤差は "
            "%1 ステップ後 %3、%4 サイクル後 %5 です。"),
        {whole(bits), whole(cycles_to_match(bits)), verbatim(significant(last_error(errors.sar), 6)),
         whole(static_cast<long long>(errors.delta_sigma.size())),
         verbatim(significant(last_error(errors.delta_sigma), 6))});
}

// Keeps a running maximum for each cycle over 1025 conversions, reusing one trace object
// throughout. Each input k/1024 is exact in single precision, so rounding the input adds no error.
std::vector<ErrorPoint> worst_delta_sigma_errors(engine::ConverterSettings settings) {
    std::vector<double> worst(static_cast<std::size_t>(settings.cycles), 0.0);
    engine::ConversionTrace trace;
    for (int k = 0; k <= kWorstCaseInputs; ++k) {
        engine::trace_conversion_into(trace, static_cast<float>(k) / kWorstCaseInputs, settings);
        const std::vector<RunningAverage> averages = running_averages(trace);
        for (std::size_t i = 0; i < averages.size(); ++i)
            worst[i] = std::max(worst[i], std::fabs(averages[i].error));
    }
    std::vector<ErrorPoint> points;
    points.reserve(worst.size());
    // Index 0 holds cycle 1, hence the + 1.
    for (std::size_t i = 0; i < worst.size(); ++i) points.push_back(point(static_cast<int>(i) + 1, worst[i]));
    return points;
}

// Dividing by 1/m is multiplying by m: a worst error of 0.3 at cycle 4 gives 1.2, which selects
// the longer sentence explaining why 1/m is exceeded. The choice uses the unrounded ratio. The
// range k/1024 is written into both texts, so a new kWorstCaseInputs means editing them as well.
Message worst_case_sentence(const std::vector<ErrorPoint>& worst) {
    double ratio = 0;
    for (const ErrorPoint& p : worst) ratio = std::max(ratio, p.error / delta_sigma_envelope(p.time));
    const std::vector<Message> arguments{whole(kWorstCaseInputs + 1), verbatim(significant(ratio, 6))};
    if (ratio <= 1) {
        return translatable(
            kContext,
            KELVASTO_TRANSLATABLE("explanation::resolution",
                                  "入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の"
                                  "誤差の最大は 1/m の %2 倍以下です。"),
            arguments);
    }
    return translatable(
        kContext,
        KELVASTO_TRANSLATABLE("explanation::resolution",
                              "入力 k/1024 (k = 0〜1024) の %1 通りすべてで、m サイクル後の ΔΣ型の誤差の"
                              "最大は 1/m の %2 倍以下です。1/m を超えるのは逐次比較のコードが 1 で終わる"
                              "入力で、サイクル 1 がその残った 1 を積分器に足すためです。帰還 0 から"
                              "始まる入力はどれも 1/m 以下です。"),
        arguments);
}

}  // namespace explain
