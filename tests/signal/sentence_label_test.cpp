// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence's remembered heights and its least size are a plain wrapped label's, for
// its text and font as they are now.
#include "signal/sentence_label.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

namespace {

TEST(SentenceLabel, ItsHeightForEachWidthAndLeastSizeAreAPlainLabelsAfterEachNewTextAndFont) {
    const char* texts[] = {
        "",
        "1 次の ΔΣ 変調器、OSR 64: 帯域内 SQNR 71.3 dB (逐次比較型 8 ビットは理想で 47.5 dB)",
        "The successive-approximation converter takes the input every 9 clocks: 8 comparisons take 8 "
        "clocks, and one more takes the next sample.",
    };
    signal_ui::SentenceLabel sentence;
    QLabel plain;
    plain.setWordWrap(true);
    plain.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The font changes under each text (as the zoom changes it), the text under the last font.
    for (const char* text : texts) {
        sentence.setText(QString::fromUtf8(text));
        plain.setText(QString::fromUtf8(text));
        for (double points : {9.0, 18.0, 12.0}) {
            QFont font = sentence.font();
            font.setPointSizeF(points);
            sentence.setFont(font);
            plain.setFont(font);
            EXPECT_EQ(sentence.minimumSizeHint(), plain.minimumSizeHint()) << text << " at " << points;
            // As many widths as are remembered, each asked twice; then others in their place.
            for (const std::vector<int>& widths :
                 {std::vector{40, 192, 635, 649}, std::vector{40, 192, 635, 649},
                  std::vector{900, 1300, 40}}) {
                for (int width : widths) {
                    SCOPED_TRACE(std::string(text) + " at " + std::to_string(points) + " pt, " +
                                 std::to_string(width));
                    EXPECT_EQ(sentence.heightForWidth(width), plain.heightForWidth(width));
                }
            }
        }
    }
}

}  // namespace
