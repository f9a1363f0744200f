// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_pane.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace oversampling {

namespace {

constexpr int kLeastCharacters = 24;

}  // namespace

SentencePane::SentencePane(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SentencePane::add(QLabel* sentence) {
    sentence->setParent(this);
    sentences_.push_back(sentence);
    place();
    updateGeometry();
}

int SentencePane::spacing() const {
    return style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
}

int SentencePane::spacings() const {
    return spacing() * std::max<int>(0, static_cast<int>(sentences_.size()) - 1);
}

// A label that was never given a text has no height for a width (-1): none.
int SentencePane::height_of(const QLabel& sentence, int width) {
    return std::max(sentence.heightForWidth(width), 0);
}

int SentencePane::heightForWidth(int width) const {
    int height = 0;
    for (const QLabel* sentence : sentences_) height += height_of(*sentence, width);
    return height + spacings();
}

QSize SentencePane::sizeHint() const {
    int width = 0;
    for (const QLabel* sentence : sentences_) width = std::max(width, sentence->sizeHint().width());
    return {width, heightForWidth(width)};
}

QSize SentencePane::minimumSizeHint() const {
    // No narrower than a short line: at a large zoom on a small screen the settings
    // then scroll sideways rather than the sentences standing a word to a line.
    int width = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) * kLeastCharacters, height = 0;
    for (const QLabel* sentence : sentences_) {
        const QSize least = sentence->minimumSizeHint();
        width = std::max(width, least.width());
        height += std::max(least.height(), 0);
    }
    return {width, height + spacings()};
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

void SentencePane::place() {
    // The pane's height for its width is where the last sentence ends.
    int height = 0;
    for (QLabel* sentence : sentences_) {
        if (sentence != sentences_.front()) height += spacing();
        const int own = height_of(*sentence, width());
        sentence->setGeometry(0, height, width(), own);
        height += own;
    }
    if (height == placed_height_) return;
    placed_height_ = height;
    updateGeometry();
}

}  // namespace oversampling
