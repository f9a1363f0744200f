// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

class QLabel;

namespace oversampling {

// Wrapped sentences one above the other at the pane's width, placed by the pane itself
// rather than by a layout. A new text asks its sentence only its height at that width;
// the window around is laid out again only when the pane's height changes. A layout
// would ask every sentence again for its size hints, and the window's layout with it,
// at every new input: most of the cost of a change of input after the plots.
class SentencePane : public QWidget {
    Q_OBJECT

public:
    explicit SentencePane(QWidget* parent = nullptr);
    // Puts the sentence below the last, as a child of the pane.
    void add(QLabel* sentence);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // As a layout of the sentences, one above the other, answers: as wide as the widest
    // sentence's hint, and its least size, but no narrower than about 24 characters.
    // These are asked only when the window is laid out.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The sentences' places at the pane's width; the window is told when the pane's
    // height for its width has changed.
    void place();
    int spacing() const;
    int spacings() const;  // between the sentences
    static int height_of(const QLabel& sentence, int width);

    std::vector<QLabel*> sentences_;
    int placed_height_ = -1;
};

}  // namespace oversampling
