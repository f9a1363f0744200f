// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_label.h"

#include <QFontMetrics>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace oversampling {

namespace {

// QLabel's own first width for a wrapped text's size hint.
constexpr int kHintCharacters = 80;

// Up rather than to the nearest: text 41.2 high needs 42 pixels, and 41 would cut it.
int rounded_up(qreal v) { return static_cast<int>(std::ceil(v)); }

}  // namespace

SentenceLabel::SentenceLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void SentenceLabel::check_text() const {
    // Called first by each size query, since the remembered answers hold only for this text and
    // font together.
    if (text_ == text() && font_ == font()) return;
    text_ = text();
    drawn_ = textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(text_).toPlainText() : text_;
    font_ = font();
    // The next slot to replace need not be reset: with all four emptied, any may be filled first.
    answers_.fill({});
    hint_.reset();
    least_.reset();
}

SentenceLabel::Lines SentenceLabel::laid_out(qreal width) const {
    QTextLayout layout(drawn_, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0, widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line holds no text until it has its width, so its height and natural width are read
        // only afterwards.
        line.setLineWidth(width);
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {rounded_up(height), rounded_up(widest)};
}

int SentenceLabel::margins_height() const { return contentsMargins().top() + contentsMargins().bottom(); }

int SentenceLabel::heightForWidth(int width) const {
    check_text();
    // An empty label is QLabel's own case, and costs nothing there.
    if (text_.isEmpty()) return QLabel::heightForWidth(width);
    for (const Answer& a : answers_) {
        if (a.width == width) return a.height;
    }
    // The margins come off the width and go back onto the height; a width smaller than the margins
    // is laid out as 0, not as a negative one.
    const int inside = std::max(width - contentsMargins().left() - contentsMargins().right(), 0);
    const int height = laid_out(inside).height + margins_height();
    answers_[oldest_] = {width, height};
    // The slots are filled in turn, 0, 1, 2, 3, then 0 again, so a fifth width replaces the first.
    oldest_ = (oldest_ + 1) % answers_.size();
    return height;
}

QSize SentenceLabel::sizeHint() const {
    check_text();
    if (text_.isEmpty()) return QLabel::sizeHint();
    if (!hint_) {
        const int width = QFontMetrics(font_).horizontalAdvance(QLatin1Char('x')) * kHintCharacters +
                          contentsMargins().left() + contentsMargins().right();
        // Asking through heightForWidth also remembers this width among the answers, ready for a
        // layout that then grants the hint.
        hint_ = QSize(width, heightForWidth(width));
    }
    return *hint_;
}

QSize SentenceLabel::minimumSizeHint() const {
    check_text();
    if (text_.isEmpty()) return QLabel::minimumSizeHint();
    if (!least_) {
        // At width 0 each line is a piece that cannot be broken further, so the widest line is the
        // least usable width.
        const int width = laid_out(0).widest + contentsMargins().left() + contentsMargins().right();
        const int one_line = QFontMetrics(font_).height() + margins_height();
        // Capped by the hint's height, so that the minimum is never taller than the preferred
        // size.
        least_ = QSize(width, std::min(one_line, sizeHint().height()));
    }
    return *least_;
}

}  // namespace oversampling
