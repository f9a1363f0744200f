// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence's remembered heights and its least size are a plain wrapped label's, for
// its text and font as they are now; a pane of them places them itself.
#include "oversampling/qt/sentence_label.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>
#include "oversampling/qt/sentence_pane.h"

namespace {

TEST(SentenceLabel, ItsHeightForEachWidthAndLeastSizeAreAPlainLabelsAfterEachNewTextAndFont) {
    const char* texts[] = {
        "",
        "1 次の ΔΣ 変調器、OSR 64: 帯域内 SQNR 71.3 dB (逐次比較型 8 ビットは理想で 47.5 dB)",
        "The successive-approximation converter takes the input every 9 clocks: 8 comparisons take 8 "
        "clocks, and one more takes the next sample.",
    };
    oversampling::SentenceLabel sentence;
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

namespace {

// Counts the requests to lay a widget out again that reach it.
struct LayoutRequests : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++seen;
        return false;
    }
};

// The pane's sentences stand one above the other at its width, each as tall as it is
// there. A new text as tall as the last leaves the window around as it was laid out;
// one that is taller has the window lay the pane out again.
TEST(SentencePane, PlacesItsSentencesAndTellsTheWindowOnlyOfANewHeight) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pane = new oversampling::SentencePane;
    // The last never given a text, as the window's line for what was saved starts.
    oversampling::SentenceLabel* sentences[] = {
        new oversampling::SentenceLabel, new oversampling::SentenceLabel, new oversampling::SentenceLabel};
    sentences[0]->setText(QStringLiteral("SQNR 71.3 dB"));
    sentences[1]->setText(QStringLiteral("The converter takes the input every 9 clocks."));
    for (auto* s : sentences) pane->add(s);
    layout->addWidget(pane);
    layout->addStretch();
    window.resize(300, 400);
    window.show();
    QCoreApplication::sendPostedEvents();
    const auto expect_placed = [&] {
        const int width = pane->width();
        int y = 0;
        for (const auto* s : sentences) {
            EXPECT_EQ(s->geometry(), QRect(0, y, width, std::max(s->heightForWidth(width), 0)));
            y = s->geometry().bottom() + 1 + pane->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
        }
        EXPECT_EQ(pane->heightForWidth(width), sentences[2]->geometry().bottom() + 1);
        EXPECT_GE(pane->height(), pane->heightForWidth(width));
    };
    expect_placed();
    // No narrower than a short line, or than a sentence's widest word.
    const int least_line = QFontMetrics(pane->font()).horizontalAdvance(QLatin1Char('x')) * 24;
    EXPECT_EQ(pane->minimumSizeHint().width(), least_line);
    sentences[1]->setText(QString(QLatin1Char('W')).repeated(60));
    EXPECT_EQ(pane->minimumSizeHint().width(), sentences[1]->minimumSizeHint().width());
    EXPECT_GT(pane->minimumSizeHint().width(), least_line);
    sentences[1]->setText(QStringLiteral("The converter takes the input every 9 clocks."));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();

    LayoutRequests requests;
    window.installEventFilter(&requests);
    sentences[0]->setText(QStringLiteral("SQNR 64.8 dB"));
    // Twice: what the pane asks of the window as it places them is sent in a second round.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(requests.seen, 0);
    expect_placed();

    sentences[0]->setText(QString(QStringLiteral("SQNR 64.8 dB, ")).repeated(12));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(requests.seen, 0);
    expect_placed();
}

}  // namespace
