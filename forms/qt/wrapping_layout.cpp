// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapping_layout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

namespace forms {

// Arranges items in wrapping rows, with one optional item that stretches. Measuring and placing
// share lay_out, so the height reported for a width matches the rows that setGeometry then
// produces. Items live in items_, and flexible_ is an index into that list, so adding and taking
// items must keep the two in step.
WrappingLayout::WrappingLayout(QWidget* parent) : QLayout(parent) {}

// Taking from the front until null empties the list; the layout owns its items, but deleting a
// widget's item leaves the widget itself alive.
WrappingLayout::~WrappingLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void WrappingLayout::add_flexible_widget(QWidget* widget) {
    // The index is noted before addWidget, which appends through addItem; afterwards the size
    // would be one too high.
    flexible_ = static_cast<int>(items_.size());
    addWidget(widget);
}

void WrappingLayout::add_layout(QLayout* layout) {
    addChildLayout(layout);
    addItem(layout);
}

void WrappingLayout::addItem(QLayoutItem* item) { items_.append(item); }

int WrappingLayout::count() const { return static_cast<int>(items_.size()); }

// An index out of range gives null, which Qt relies on to end its walk over the items.
QLayoutItem* WrappingLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* WrappingLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) return nullptr;
    if (index == flexible_) flexible_ = -1;
    // Later items shift down by one: with flexible_ at 2, taking item 0 makes it 1. After a reset
    // to -1 this test cannot hold.
    if (index < flexible_) --flexible_;
    return items_.takeAt(index);
}

Qt::Orientations WrappingLayout::expandingDirections() const { return {}; }

bool WrappingLayout::hasHeightForWidth() const { return true; }

int WrappingLayout::heightForWidth(int width) const { return lay_out(QRect(0, 0, width, 0), false); }

QSize WrappingLayout::sizeHint() const {
    // Everything in one row, as a screen wide enough shows it.
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) width += item->sizeHint().width() + spacing();
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappingLayout::minimumSize() const {
    int width = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) width = std::max(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    // The height is only the margins, since the real height depends on the width and comes from
    // heightForWidth.
    return {width + margins.left() + margins.right(), margins.top() + margins.bottom()};
}

void WrappingLayout::setGeometry(const QRect& rect) {
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rect);
    lay_out(rect, true);
}

QRect WrappingLayout::place_at_width(int index, int width) const {
    // Stays a null rectangle if the index is out of range or the item is empty, as a hidden
    // widget's is.
    QRect found;
    lay_out(QRect(0, 0, width, 0), false, index, &found);
    return found;
}

// Works in three steps: break items into rows, lift the flexible item out if it wrapped, then
// stretch, measure and place each row. The height of rect is never read, so callers that only
// measure pass 0. place_found must be valid when found is not negative.
int WrappingLayout::lay_out(const QRect& rect, bool place, int found, QRect* place_found) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = spacing();
    // The rows: each a list of items with their widths.
    struct Placed {
        QLayoutItem* item;
        int width;
    };
    std::vector<std::vector<Placed>> rows(1);
    int used = 0;  // of the last row
    for (int i = 0; i < items_.size(); ++i) {
        QLayoutItem* item = items_[i];
        if (item->isEmpty()) continue;
        // The flexible item is counted at its minimum, so it shares a row whenever it can; the
        // spare width is added later.
        const int width = i == flexible_ ? item->minimumSize().width() : item->sizeHint().width();
        // A row's first item is accepted however wide, so no row stays empty here. With width 300,
        // gap 10 and items 120, 120 and 100, the third would reach 360 and starts a new row.
        if (!rows.back().empty() && used + gap + width > area.width()) {
            rows.emplace_back();
            used = 0;
        }
        used += (rows.back().empty() ? 0 : gap) + width;
        rows.back().push_back({item, width});
    }
    // A flexible item that does not fit in the first row takes a row of its own above
    // it: the sentences a window opens with stay in sight above the settings.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto at = std::ranges::find_if(
            rows[r], [this](const Placed& p) { return flexible_ >= 0 && p.item == items_[flexible_]; });
        if (at == rows[r].end()) continue;
        // Copied out first, because the erase and the insert invalidate the iterator.
        const Placed moved = *at;
        rows[r].erase(at);
        rows.insert(rows.begin(), {moved});
        break;
    }
    int y = area.top();
    for (std::vector<Placed>& row : rows) {
        // Lifting out the flexible item can leave its old row empty; skipping it avoids a stray
        // gap.
        if (row.empty()) continue;
        int row_width = gap * (static_cast<int>(row.size()) - 1);
        for (const Placed& p : row) row_width += p.width;
        for (Placed& p : row) {
            if (flexible_ >= 0 && p.item == items_[flexible_])
                p.width += std::max(0, area.width() - row_width);
        }
        int height = 0;
        for (const Placed& p : row) {
            height = std::max(height, p.item->hasHeightForWidth() ? p.item->heightForWidth(p.width)
                                                                  : p.item->sizeHint().height());
        }
        int x = area.left();
        for (const Placed& p : row) {
            const QRect at(x, y, p.width, height);
            if (place) p.item->setGeometry(at);
            if (found >= 0 && p.item == items_.value(found)) *place_found = at;
            x += p.width + gap;
        }
        y += height + gap;
    }
    const QMargins margins = contentsMargins();
    // Each row added a gap below itself, so the last one is taken back.
    return y - gap - area.top() + margins.top() + margins.bottom();
}

}  // namespace forms
