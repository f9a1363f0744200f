// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

namespace forms {

// A teaching window's row of settings that never asks for more width than it has:
// its items left to right at their preferred widths, and a new row where the next
// does not fit. One item may be flexible (sentences that wrap): it takes the room
// its row leaves, at least its smallest width; where it does not fit in the first
// row, it takes a row of its own above the others. Every item of
// a row is as tall as the tallest. Only an item wider on its own than the whole
// width asks for more, and the window scrolls then.
class WrappingLayout : public QLayout {
public:
    explicit WrappingLayout(QWidget* parent = nullptr);
    ~WrappingLayout() override;

    // The flexible item: the one added next.
    void add_flexible_widget(QWidget* widget);

    // A layout as one item, owned by this one.
    void add_layout(QLayout* layout);

    // Where the item at the index stands when the layout is that wide.
    QRect place_at_width(int index, int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in the rectangle, or only measures when place is false;
    // returns the height used.
    // With a found index, its place is written there and nothing else is placed.
    int lay_out(const QRect& rect, bool place, int found = -1, QRect* place_found = nullptr) const;

    QList<QLayoutItem*> items_;
    int flexible_ = -1;
};

}  // namespace forms
