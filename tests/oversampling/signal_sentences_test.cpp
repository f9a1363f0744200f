// SPDX-License-Identifier: GPL-3.0-or-later
// 信号's sentences as their sources read, for each kind of result the window and the
// page say: the numbers a sentence names are the textbook's (the ideal
// successive-approximation SQNR), the cycles' (a setting they bound) or read again
// from the bits (where an idle tone or a stuck stream starts).
#include "oversampling/signal_sentences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "explain/message.h"

namespace {

using oversampling::SignalAnalysis;
using oversampling::SignalChoice;

std::string fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// The cycle, counted from 1, from which the bits repeat every `period` to their end.
std::size_t repeating_from(const std::vector<std::uint8_t>& bits, std::size_t period) {
    std::size_t first = bits.size() - period;
    while (first > 0 && bits[first - 1] == bits[first - 1 + period]) --first;
    return first + 1;
}

// 6.02 N + 1.76 dB for a full-scale sine, less as much as the amplitude is below 0.5.
std::string ideal_sar_db(int bits, double amplitude) {
    return fixed(6.02 * bits + 1.76 + 20 * std::log10(amplitude / 0.5), 1);
}

std::string followed_sentences(const SignalAnalysis& a) {
    std::string said;
    for (int order : {1, 2}) {
        const auto& dbfs = a.amplitudes.largest_followed_dbfs[static_cast<std::size_t>(order - 1)];
        said += std::to_string(order) + " 次" +
                (dbfs ? "が追従する最大振幅は " + fixed(0.5 * std::pow(10, *dbfs / 20), 4) + " (" +
                            fixed(*dbfs, 3) + " dBFS)。"
                      : "は最も小さい振幅でも過負荷になります。");
    }
    return said;
}

// The sentences the cases share, each with the space that parts it from the one before.
std::string sqnr_result(const SignalAnalysis& a, double amplitude) {
    const SignalChoice& c = a.choice;
    return std::to_string(c.signal.order) + " 次の ΔΣ 変調器、OSR " + std::to_string(c.osr) +
           "。帯域内の信号対量子化雑音比 (SQNR) は " + fixed(*a.sqnr_db, 1) + " dB (逐次比較型 " +
           std::to_string(c.sar_bits) + " ビットは理想で " + ideal_sar_db(c.sar_bits, amplitude) + " dB)";
}

std::string no_band_result(const SignalAnalysis& a) {
    return std::to_string(a.choice.signal.order) + " 次の ΔΣ 変調器、OSR " + std::to_string(a.choice.osr) +
           "。帯域内の信号対量子化雑音比 (SQNR) "
           "は、動く入力で、その最も低い周波数が信号帯域に入るときだけ求められます";
}

std::string idle_tone(const SignalAnalysis& a, std::size_t period) {
    return " ビット列はサイクル " + std::to_string(repeating_from(a.trace.bits, period)) + " から " +
           std::to_string(period) +
           " サイクルごとに同じパターンを繰り返します (アイドルトーン)。"
           "スペクトルには量子化雑音の代わりにトーン (線スペクトル) が立ちます。";
}

// An overload from that cycle past the order's bound, and the stream stuck at that bit.
std::string overload_and_stuck(const SignalAnalysis& a, int first_cycle, const char* bound, char bit) {
    return " サイクル " + std::to_string(first_cycle) + " から過負荷です。積分器の大きさが " + bound +
           " を超え (最大はサイクル " + std::to_string(a.trace.overload->largest_cycle) + " の " +
           fixed(a.trace.overload->largest, 4) + ")、ビット列は入力を表していません。 ビット列はサイクル " +
           std::to_string(repeating_from(a.trace.bits, 1)) + " から最後まですべて " + bit +
           " です。同じビットが続くだけで、アイドルトーンではありません。";
}

// The sinc² filter's output decimated by the OSR.
std::string decimated(const SignalAnalysis& a) {
    const std::string osr = std::to_string(a.choice.osr);
    return " sinc² 間引きフィルタの出力を " + osr + " クロックごとに取った標本 (クロックの 1/" + osr +
           " の速さ) の帯域内 SQNR は " + fixed(*a.decimation.sqnr_db, 1) + " dB です。";
}

struct Case {
    const char* name;
    SignalChoice choice;
    int periods, filter_length, sinc2_length;  // as asked, before the cycles bound them
    // The stream's sentences each with the space before it, the first's too.
    std::function<std::string(const SignalAnalysis&)> result, stream;
};

SignalChoice choice_of(engine::SignalShape shape, double amplitude, double offset, int cycles, int order,
                       int osr) {
    SignalChoice choice;
    choice.signal.shape = shape;
    choice.signal.amplitude = amplitude;
    choice.signal.offset = offset;
    choice.signal.cycles = cycles;
    choice.signal.order = order;
    choice.osr = osr;
    return choice;
}

TEST(SignalSentences, EachResultIsSaidInItsSentencesInOrder) {
    using engine::SignalShape;
    const Case cases[] = {
        {"a moving input with its SQNR", choice_of(SignalShape::sine, 0.25, 0.45, 2048, 2, 16), 5, 32, 50,
         [](const SignalAnalysis& a) { return sqnr_result(a, 0.25); },
         [](const SignalAnalysis& a) {
             return " 理想の雑音伝達曲線 |1−z<sup>−1</sup>|<sup>4</sup> は電力 1/12 の白色の量子化雑音を"
                    "整形したもの (ノイズシェーピング) で、ずらさずに描いてあります。クロックの 1/8 以下の"
                    "周波数ビン (スペクトルの 1 本ずつの周波数の区間。トーンを除く) で、測定 − 理想は平均 " +
                    fixed(a.noise_transfer_offset_db, 1) + " dB です。" + decimated(a) + " " +
                    followed_sentences(a);
         }},
        // 0.4 is 2/5: the first-order stream repeats every five bits.
        {"a constant input, an idle tone", choice_of(SignalShape::constant, 0, 0.4, 4096, 1, 64), 5, 32, 50,
         no_band_result, [](const SignalAnalysis& a) { return idle_tone(a, 5); }},
        // From -2 to 0: the integrator is -2 at cycle 1 and the bits stay 0.
        {"an overload, a stuck stream", choice_of(SignalShape::step, 1.0, -1.0, 2048, 1, 16), 5, 32, 50,
         [](const SignalAnalysis& a) { return sqnr_result(a, 1.0); },
         [](const SignalAnalysis& a) {
             return overload_and_stuck(a, 1, "1", '0') + decimated(a) + " " + followed_sentences(a);
         }},
        // Above the second order's bound of 32 from cycle 18, every bit 1.
        {"an overload of the second order", choice_of(SignalShape::constant, 0, 1.2, 2048, 2, 64), 5, 32, 50,
         no_band_result, [](const SignalAnalysis& a) { return overload_and_stuck(a, 18, "32", '1'); }},
        // 64 periods in 128 cycles put every sample at sin(πn) = 0: the input does not move.
        {"settings the cycles bound", choice_of(SignalShape::sine, 0.3, 0.5, 128, 1, 64), 331, 5000, 40000,
         [](const SignalAnalysis&) {
             return "1 次の ΔΣ 変調器、OSR 64。入力が動かないのでトーンがなく、帯域内の信号対量子化雑音比 "
                    "(SQNR) "
                    "はありません";
         },
         [](const SignalAnalysis& a) {
             return " 記録中の周期数 331 はサイクル数 128 では使えないので、64 を使います。"
                    " 移動平均の長さ 5000 はサイクル数 128 では使えないので、128 を使います。"
                    " sinc² の長さ 40000 はサイクル数 128 では使えないので、128 を使います。" +
                    idle_tone(a, 2) + " " + followed_sentences(a);
         }},
    };
    oversampling::SignalAnalyser analyser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto limited = oversampling::limited_settings(c.periods, c.filter_length, c.sinc2_length,
                                                            c.choice.signal.cycles);
        SignalChoice choice = c.choice;
        choice.signal.frequency = static_cast<double>(limited[0].used) / choice.signal.cycles;
        choice.signal.filter_length = limited[1].used;
        choice.signal.sinc2_length = limited[2].used;
        const SignalAnalysis& a = analyser.analyse(choice);
        const oversampling::SignalSentences said = oversampling::signal_sentences(a, limited);
        EXPECT_EQ(explain::plain_text(said.result), c.result(a));
        EXPECT_EQ(oversampling::paragraph(said.stream, explain::plain_text), c.stream(a).substr(1));
        EXPECT_EQ(
            explain::plain_text(said.clocks),
            "逐次比較型は入力を 9 クロックごとに取り込みます。8 回の比較に 8 クロック、次の標本を取るのに 1 "
            "クロックかかります。各コードは変換の終わるクロック、標本の 9 クロック後から示します。");
    }
}

// A setting within the cycles is used as asked; beyond them, at the most they allow:
// half the cycles for the periods, the cycles for each filter's length.
TEST(SignalSentences, TheCyclesBoundThePeriodsAndTheFiltersLengths) {
    const struct {
        int periods, filter_length, sinc2_length, cycles;
        std::array<int, 3> used, most;
    } cases[] = {
        {31, 64, 64, 65536, {31, 64, 64}, {32768, 65536, 65536}},
        {331, 5000, 40000, 128, {64, 128, 128}, {64, 128, 128}},
        {32, 64, 65, 64, {32, 64, 64}, {32, 64, 64}},
    };
    for (const auto& c : cases) {
        const auto limited =
            oversampling::limited_settings(c.periods, c.filter_length, c.sinc2_length, c.cycles);
        const int wanted[] = {c.periods, c.filter_length, c.sinc2_length};
        for (std::size_t i = 0; i < limited.size(); ++i) {
            EXPECT_EQ(limited[i].wanted, wanted[i]) << c.cycles << " " << i;
            EXPECT_EQ(limited[i].used, c.used[i]) << c.cycles << " " << i;
            EXPECT_EQ(limited[i].most, c.most[i]) << c.cycles << " " << i;
        }
    }
}

// Each sentence brings the space before it, and an English one the space after it:
// the paragraph keeps those between sentences and none at its ends.
TEST(SignalSentences, AParagraphHasNoWhiteSpaceAtItsEnds) {
    using explain::verbatim;
    const auto text = [](const std::vector<explain::Message>& sentences) {
        return oversampling::paragraph(sentences, explain::plain_text);
    };
    EXPECT_EQ(text({verbatim(" 一。"), verbatim(" 二。")}), "一。 二。");
    EXPECT_EQ(text({verbatim(" One. "), verbatim("Two. ")}), "One. Two.");
    EXPECT_EQ(text({verbatim(" ")}), "");
    EXPECT_EQ(text({}), "");
}

}  // namespace
