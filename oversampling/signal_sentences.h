// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "explain/message.h"
#include "signal_analysis.h"

namespace oversampling {

// A setting the cycles bound: the periods in the record at most half the cycles, each
// filter's length at most the cycles. What was asked stays wanted, to come back once
// the cycles allow it.
struct LimitedSetting {
    const char* name;  // the setting's name, marked in the context "oversampling::SignalWindow"
    int wanted;
    int used;
    int most;
};

// The periods in the record, the moving average's and the sinc² filter's lengths, in that order.
std::array<LimitedSetting, 3> limited_settings(int periods, int filter_length, int sinc2_length, int cycles);

// The sentences beside 信号's plots.
struct SignalSentences {
    explain::Message result;  // the order, the ratio and the in-band SQNR, or why there is none
    explain::Message clocks;  // when the successive-approximation converter takes its samples
    explain::Message model;   // what the textbook line of SQNR against OSR is, and where it fails
    // What the stream does, a sentence each: an overload, a setting the cycles bound, an
    // idle tone or a stuck stream, the noise transfer's offset, the decimated SQNR and the
    // largest amplitude each order follows. Each brings the white space that parts it
    // from the one before as the language writes it.
    std::vector<explain::Message> stream;
};

SignalSentences signal_sentences(const SignalAnalysis& a, const std::array<LimitedSetting, 3>& limited);

// The largest amplitude each order follows, or that it overloads even at the least;
// none for a sweep without points.
std::vector<explain::Message> largest_followed_sentences(const AmplitudeSweep& sweep);
// "1 次" or "2 次", as the sentences name a modulator.
explain::Message order_name(int order);

// The sentences one after the other as one paragraph, each as text_of writes it, with
// no white space at its ends.
std::string paragraph(const std::vector<explain::Message>& sentences,
                      std::string (*text_of)(const explain::Message&));

}  // namespace oversampling
