// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_sentences.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "forms/number_text.h"
#include "language/translatable.h"
#include "spectrum/noise_shaping.h"

namespace oversampling {

namespace {

// Puts a finished SignalAnalysis into words, as translatable messages whose numbers are mostly
// read from the analysis. signal_sentences() makes the result, clocks and model sentences every
// time, then lets the add_ helpers append to one list, each only when it has something to tell, so
// the order of the calls is the order of the text. paragraph() later joins such a list with
// nothing between, which is why the appended sentences begin with their own space.
constexpr const char* kWindow = "oversampling::SignalWindow";
// Both contexts are repeated as literals inside KELVASTO_TRANSLATABLE: keep the two spellings
// equal when one changes.
constexpr const char* kPlots = "signal_ui::plots";

// Its digits after the point as printf's %.Nf writes them, in every locale.
explain::Message fixed(double value, int decimals) {
    std::array<char, 64> text{};
    // Never writes past the 64 characters, the closing null included: a longer number would be cut
    // short. A small negative keeps its sign, so -0.04 at one decimal reads -0.0.
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return explain::verbatim(text.data());
}

explain::Message result_sentence(const SignalAnalysis& a) {
    const int order = a.choice.signal.order;
    // Asked first because a silent input has no sqnr_db either, and would otherwise get the last
    // sentence. A constant shape passes on to the cases below.
    if (moves(a.choice.signal.shape) && a.trace.silent()) {
        return explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE(
                "oversampling::SignalWindow",
                "%1の ΔΣ 変調器、OSR %2。入力が動かないのでトーンがなく、帯域内の信号対量子化雑音比 "
                "(SQNR) はありません"),
            {order_name(order), explain::whole(a.choice.osr)});
    }
    // The converter's figure beside the measured one is the ideal for its bits and the input's
    // amplitude, not a measurement of its held steps.
    if (a.sqnr_db) {
        return explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE(
                "oversampling::SignalWindow",
                "%1の ΔΣ 変調器、OSR %2。帯域内の信号対量子化雑音比 (SQNR) は %3 dB (逐次比較型 %4 "
                "ビットは理想で %5 dB)"),
            {order_name(order), explain::whole(a.choice.osr), fixed(*a.sqnr_db, 1),
             explain::whole(a.choice.sar_bits),
             fixed(spectrum::successive_approximation_sqnr_db(a.choice.sar_bits, a.choice.signal.amplitude),
                   1)});
    }
    // Reached with sqnr_db empty, for example by a constant input or by a sine whose frequency the
    // band at this OSR does not hold.
    return explain::translatable(
        kWindow,
        KELVASTO_TRANSLATABLE(
            "oversampling::SignalWindow",
            "%1の ΔΣ 変調器、OSR %2。帯域内の信号対量子化雑音比 (SQNR) は、動く入力で、その最も低い"
            "周波数が信号帯域に入るときだけ求められます"),
        {order_name(order), explain::whole(a.choice.osr)});
}

// At 8 bits, %1 is 9 and %2 is 8: eight clocks of comparisons and one for the next sample.
explain::Message clocks_sentence(const SignalAnalysis& a) {
    return explain::translatable(
        kWindow,
        KELVASTO_TRANSLATABLE(
            "oversampling::SignalWindow",
            "逐次比較型は入力を %1 クロックごとに取り込みます。%2 回の比較に %2 クロック、次の標本を取るのに "
            "1 クロックかかります。各コードは変換の終わるクロック、標本の %1 クロック後から示します。"),
        {explain::whole(sar_sample_spacing(a.choice.sar_bits)), explain::whole(a.choice.sar_bits)});
}

// Takes no arguments, as L and R stay symbols and the text serves both orders. By its formula,
// doubling R multiplies the ratio by 2^(2L+1): 8 or about 9 dB at order 1, 32 or about 15 dB at
// order 2.
explain::Message model_sentence() {
    return explain::translatable(
        kWindow,
        KELVASTO_TRANSLATABLE(
            "oversampling::SignalWindow",
            "教科書の線は、正弦波の電力 A<sup>2</sup>/2 を、電力 1/12 の白色の量子化雑音を "
            "|1−z<sup>−1</sup>|<sup>2L</sup> で整形して (ノイズシェーピング) 帯域内で足した "
            "(1/12)·π<sup>2L</sup>/(2L+1)·R<sup>−(2L+1)</sup> で割ったものです。実際の 1 ビット変調器の"
            "量子化雑音は入力と積分器で決まり白色ではないので、この線形モデルから外れます。2 次の測定は線より"
            "数 dB 下に、ゆっくり動く入力の 1 次は線より上に来ます。"));
}

void add_overload_sentence(const SignalAnalysis& a, std::vector<explain::Message>& stream) {
    const auto& overload = a.trace.overload;
    if (!overload) return;
    // The trace is that of the order shown, so its bound is too: order 1 at [0], order 2 at [1].
    const auto bound = engine::kIntegratorBound[static_cast<std::size_t>(a.choice.signal.order - 1)];
    // The overload's cycles are written as they stand, without the 1 that the pattern sentences
    // add to their bit indexes.
    stream.push_back(explain::translatable(
        kWindow,
        KELVASTO_TRANSLATABLE(
            "oversampling::SignalWindow",
            " サイクル %1 から過負荷です。積分器の大きさが %2 を超え (最大はサイクル %3 の %4)、"
            "ビット列は入力を表していません。"),
        {explain::whole(overload->first_cycle), explain::verbatim(forms::float_text(bound)),
         explain::whole(overload->largest_cycle), fixed(overload->largest, 4)}));
}

void add_limited_sentences(const SignalAnalysis& a, const std::array<LimitedSetting, 3>& limited,
                           std::vector<explain::Message>& stream) {
    for (const LimitedSetting& setting : limited) {
        // Only a setting that was cut speaks: 600 periods wanted in 1000 cycles are used as 500
        // and give a sentence, 400 give none.
        if (setting.wanted == setting.used) continue;
        stream.push_back(explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE("oversampling::SignalWindow",
                                  " %1 %2 はサイクル数 %3 では使えないので、%4 を使います。"),
            {explain::translatable(kWindow, setting.name), explain::whole(setting.wanted),
             explain::whole(a.choice.signal.cycles), explain::whole(setting.used)}));
    }
}

// An idle tone, a stream stuck at one bit, or else how far the spectrum lies from the
// ideal noise transfer.
void add_pattern_sentence(const SignalAnalysis& a, std::vector<explain::Message>& stream) {
    // first_cycle counts from 0 and the text from 1. describe_time() empties period when it sets
    // stuck, so at most one of the three sentences here is added.
    if (a.period) {
        stream.push_back(explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE(
                "oversampling::SignalWindow",
                " ビット列はサイクル %1 から %2 サイクルごとに同じパターンを繰り返します"
                " (アイドルトーン)。スペクトルには量子化雑音の代わりにトーン (線スペクトル) が立ちます。"),
            {explain::whole(static_cast<long long>(a.period->first_cycle) + 1),
             explain::whole(static_cast<long long>(a.period->period))}));
    }
    // From this index to the end the bits are all the same, so the last one tells which.
    if (a.stuck) {
        stream.push_back(explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE(
                "oversampling::SignalWindow",
                " ビット列はサイクル %1 から最後まですべて %2 です。同じビットが続くだけで、"
                "アイドルトーンではありません。"),
            {explain::whole(static_cast<long long>(*a.stuck) + 1), explain::whole(a.trace.bits.back())}));
    }
    // A record of odd length has no bins, hence no offset to report. The exponent is twice the
    // order, 2 or 4, since the curve is one of power; the 8 is written here by hand, not read from
    // the analysis.
    if (a.spectrum.bins() > 0 && !a.period && !a.stuck) {
        stream.push_back(explain::translatable(
            kWindow,
            KELVASTO_TRANSLATABLE(
                "oversampling::SignalWindow",
                " 理想の雑音伝達曲線 |1−z<sup>−1</sup>|<sup>%1</sup> は電力 1/12 の白色の量子化雑音を整形した"
                "もの (ノイズシェーピング) で、ずらさずに描いてあります。クロックの 1/%2 以下の周波数ビン "
                "(スペクトルの 1 本ずつの周波数の区間。トーンを除く) で、測定 − 理想は平均 %3 dB です。"),
            {explain::whole(2LL * a.choice.signal.order), explain::whole(8),
             fixed(a.noise_transfer_offset_db, 1)}));
    }
}

void add_decimated_sentence(const SignalAnalysis& a, std::vector<explain::Message>& stream) {
    if (!a.decimation.sqnr_db) return;
    stream.push_back(explain::translatable(
        kWindow,
        KELVASTO_TRANSLATABLE(
            "oversampling::SignalWindow",
            " sinc² 間引きフィルタの出力を %1 クロックごとに取った標本 (クロックの 1/%1 の速さ) の"
            "帯域内 SQNR は %2 dB です。"),
        {explain::whole(a.decimation.factor), fixed(*a.decimation.sqnr_db, 1)}));
}

// Single ASCII bytes, so trimming cannot split a UTF-8 character; a full-width space is not
// trimmed.
constexpr const char* kWhiteSpace = " \t\n\r";

}  // namespace

// Periods stop at half the cycles, rounded down (1001 cycles allow 500), and both filter lengths
// at the cycles themselves. The names are kept untranslated until add_limited_sentences() looks
// them up under kWindow, so their context must be that one.
std::array<LimitedSetting, 3> limited_settings(int periods, int filter_length, int sinc2_length, int cycles) {
    return {{{KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "記録中の周期数"), periods,
              std::min(periods, cycles / 2), cycles / 2},
             {KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "移動平均の長さ"), filter_length,
              std::min(filter_length, cycles), cycles},
             {KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "sinc² の長さ"), sinc2_length,
              std::min(sinc2_length, cycles), cycles}}};
}

SignalSentences signal_sentences(const SignalAnalysis& a, const std::array<LimitedSetting, 3>& limited) {
    SignalSentences sentences{result_sentence(a), clocks_sentence(a), model_sentence(), {}};
    std::vector<explain::Message>& stream = sentences.stream;
    add_overload_sentence(a, stream);
    add_limited_sentences(a, limited, stream);
    add_pattern_sentence(a, stream);
    add_decimated_sentence(a, stream);
    // While amplitudes_pending() holds, these sentences still describe the sweep of an earlier
    // choice.
    std::vector<explain::Message> followed = largest_followed_sentences(a.amplitudes);
    // Apart from the sentences before, as the others are.
    if (!followed.empty()) stream.push_back(explain::verbatim(" "));
    // The messages are moved out: followed must not be read after this.
    stream.insert(stream.end(), std::make_move_iterator(followed.begin()),
                  std::make_move_iterator(followed.end()));
    return sentences;
}

std::vector<explain::Message> largest_followed_sentences(const AmplitudeSweep& sweep) {
    std::vector<explain::Message> sentences;
    // No points means that no sweep has been made yet, so there is nothing to say of either order.
    if (sweep.points[0].empty()) return sentences;
    for (int o : {1, 2}) {
        // Empty when the order overloads even at the smallest amplitude swept, which has a
        // sentence of its own.
        const auto& followed = sweep.largest_followed_dbfs[static_cast<std::size_t>(o - 1)];
        sentences.push_back(
            followed
                ? explain::translatable(
                      kPlots,
                      KELVASTO_TRANSLATABLE("signal_ui::plots", "%1が追従する最大振幅は %2 (%3 dBFS)。"),
                      {order_name(o), fixed(amplitude_at(*followed), 4), fixed(*followed, 3)})
                : explain::translatable(
                      kPlots,
                      KELVASTO_TRANSLATABLE("signal_ui::plots", "%1は最も小さい振幅でも過負荷になります。"),
                      {order_name(o)}));
    }
    return sentences;
}

// Any order but 1 is named as the second.
explain::Message order_name(int order) {
    return explain::translatable(kPlots, order == 1 ? KELVASTO_TRANSLATABLE("signal_ui::plots", "1 次")
                                                    : KELVASTO_TRANSLATABLE("signal_ui::plots", "2 次"));
}

std::string paragraph(const std::vector<explain::Message>& sentences,
                      std::string (*text_of)(const explain::Message&)) {
    std::string text;
    for (const explain::Message& sentence : sentences) text += text_of(sentence);
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Covers an empty list and text of white space alone; substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    // The length counts both ends: " 12 dB " has first 1 and last 5, so 5 characters are kept.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace oversampling
