// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom_captions.h"

namespace explain {

namespace {

// Every text here shares this context, which the macros must repeat exactly.
Message caption(const char* source) { return translatable("explanation::charts", source); }

}  // namespace

// The captions are told apart only by position, so swapping two would compile and mislabel the
// plot.
ChartCaptions step_zoom_captions() {
    return {caption(KELVASTO_TRANSLATABLE("explanation::charts", "最後のステップの拡大")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "ステップ")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "コード"))};
}

ChartCaptions quantisation_error_captions() {
    // In these units input 0.3 at 8 bits lies at 76.8, and code 76 has an error of −0.8.
    return {caption(KELVASTO_TRANSLATABLE("explanation::charts", "量子化誤差 (推定値 − 入力)")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "入力 × 2<sup>N</sup> (LSB)")),
            caption(KELVASTO_TRANSLATABLE("explanation::charts", "誤差 (LSB)"))};
}

}  // namespace explain
