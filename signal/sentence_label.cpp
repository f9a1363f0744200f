// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence_label.h"

namespace signal_ui {

// Answers the layout's questions for a height from a small ring of remembered widths, emptied when
// the text or font differs from the one measured; a width not found is laid out by QLabel and
// replaces the oldest answer.
SentenceLabel::SentenceLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

int SentenceLabel::heightForWidth(int width) const {
    if (text_ != text() || font_ != font()) {
        text_ = text();
        font_ = font();
        answers_.fill({});
    }
    for (const Answer& a : answers_) {
        if (a.width == width) return a.height;
    }
    const int height = QLabel::heightForWidth(width);
    answers_[oldest_] = {width, height};
    oldest_ = (oldest_ + 1) % answers_.size();
    return height;
}

}  // namespace signal_ui
