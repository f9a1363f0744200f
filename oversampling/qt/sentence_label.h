// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

namespace oversampling {

// A wrapped, selectable sentence that a change of a setting can rewrite cheaply.
// QLabel answers the layout's questions (its height for a width, its size hints)
// through its text document, laying the whole sentence out twice and shaping it
// anew each time, and for the minimum once a character for Japanese; the layout
// asks several times at a few widths on every change. Here each answer is one
// shaping of the sentence, and is remembered for its text and font.
class SentenceLabel : public QLabel {
    Q_OBJECT

public:
    explicit SentenceLabel(QWidget* parent = nullptr);
    // As a plain wrapped QLabel answers.
    int heightForWidth(int width) const override;
    // Near 80 characters wide and as tall as the text is there.
    QSize sizeHint() const override;
    // As a plain wrapped QLabel answers: as wide as its widest word, one line tall.
    QSize minimumSizeHint() const override;

private:
    struct Lines {
        int height = 0;  // the lines' height, rounded up
        int widest = 0;  // the widest line's width, rounded up
    };
    // The text broken into lines no wider than width; a width of 0 breaks it at every chance.
    Lines laid_out(qreal width) const;
    // Forgets the answers when the text or the font has changed since they were given.
    void check_text() const;
    int margins_height() const;
    struct Answer {
        int width = -1;
        int height = 0;
    };
    // What the answers were laid out for: the text, and its characters as drawn (a
    // rich text's without its tags; a raised exponent is narrower, never wider).
    mutable QString text_;
    mutable QString drawn_;
    mutable QFont font_;
    // The layout asks at a handful of widths: the last few answers, oldest replaced.
    mutable std::array<Answer, 4> answers_{};
    mutable std::size_t oldest_ = 0;
    mutable std::optional<QSize> hint_;
    mutable std::optional<QSize> least_;
};

}  // namespace oversampling
