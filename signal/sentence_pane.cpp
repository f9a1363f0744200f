// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_pane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace signal_ui {

namespace {

// A wrapped QLabel's own first width for its size hint, and the least width given here.
constexpr int kHintCharacters = 80;
constexpr int kLeastCharacters = 16;

}  // namespace

// The sentences wrap, so the pane's height depends on its width; a layout asks heightForWidth()
// only if the policy says so.
SentencePane::SentencePane(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// The pane becomes the sentence's Qt parent and so its owner; sentences stand from the top down in
// the order they were added.
void SentencePane::add(QLabel* sentence) {
    sentence->setParent(this);
    sentences_.push_back(sentence);
    place();
    // Told even if place() found the height unchanged, as a sentence in a larger font can widen
    // sizeHint().
    updateGeometry();
}

int SentencePane::spacing() const {
    return style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
}

// Spacing goes between sentences only: heights of 20, 40 and 20 with a spacing of 6 give 80 + 12 =
// 92. The lower bound of 0 keeps an empty pane from counting minus one spacing.
int SentencePane::heightForWidth(int width) const {
    int height = 0;
    for (const QLabel* sentence : sentences_) height += sentence->heightForWidth(width);
    return height + spacing() * std::max<int>(0, static_cast<int>(sentences_.size()) - 1);
}

QSize SentencePane::sizeHint() const {
    int width = 0;
    for (const QLabel* sentence : sentences_)
        width = std::max(
            width, QFontMetrics(sentence->font()).horizontalAdvance(QLatin1Char('x')) * kHintCharacters);
    return {width, heightForWidth(width)};
}

QSize SentencePane::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(QLatin1Char('x')) * kLeastCharacters, metrics.height()};
}

bool SentencePane::event(QEvent* event) {
    // A sentence's new text or font: it has no layout to tell, so the pane is told.
    if (event->type() == QEvent::LayoutRequest) {
        place();
        return true;
    }
    return QWidget::event(event);
}

void SentencePane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// Gives each sentence the pane's full width and the height it wraps to there. The layout around
// the pane is told only when the total height has changed, since a resize that follows from it
// runs place() again.
void SentencePane::place() {
    int y = 0;
    for (QLabel* sentence : sentences_) {
        const int height = sentence->heightForWidth(width());
        sentence->setGeometry(0, y, width(), height);
        y += height + spacing();
    }
    const int height = heightForWidth(width());
    if (height == placed_height_) return;
    placed_height_ = height;
    updateGeometry();
}

}  // namespace signal_ui
