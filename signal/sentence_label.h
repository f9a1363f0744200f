// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <array>

namespace signal_ui {

// A wrapped, selectable sentence whose height for a width is laid out once for its
// text and font. QLabel lays its whole text out again for each question, and the
// window's layout asks several times at a few widths on every change of a setting,
// for each sentence, changed or not.
class SentenceLabel : public QLabel {
    Q_OBJECT

public:
    explicit SentenceLabel(QWidget* parent = nullptr);
    int heightForWidth(int width) const override;

private:
    struct Answer {
        int width = -1;
        int height = 0;
    };
    // What the answers were laid out for; another text or font forgets them.
    mutable QString text_;
    mutable QFont font_;
    // The layout asks at a handful of widths: the last few answers, oldest replaced.
    mutable std::array<Answer, 4> answers_{};
    mutable std::size_t oldest_ = 0;
};

}  // namespace signal_ui
