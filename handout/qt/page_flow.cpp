// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_flow.h"

#include <algorithm>

namespace handout {

// Lays blocks down the pages by moving y_, the top of the free space. take reserves a band,
// turning the page first if the block does not fit, and a turned page opens with the unit's
// header. A header leaves page_empty_ true, so a gap right below it is dropped.
PageFlow::PageFlow(PdfPages& pages) : pages_(pages), y_(pages.content().top()) {}

void PageFlow::new_page() {
    pages_.new_page();
    y_ = pages_.content().top();
    page_empty_ = true;
    paint_header();
}

void PageFlow::paint_header() {
    if (!header_) return;
    const QRectF content = pages_.content();
    y_ += header_(painter(), QRectF(content.left(), y_, content.width(), content.bottom() - y_));
}

void PageFlow::keep_together(double height) {
    // A block taller than a whole page stays on an empty one and overruns it, since a new page
    // would offer no more room.
    if (height > room() && !page_empty_) new_page();
}

QRectF PageFlow::take(double height) {
    keep_together(height);
    const QRectF band(pages_.content().left(), y_, width(), height);
    y_ += height;
    page_empty_ = false;
    return band;
}

void PageFlow::skip(double height) {
    if (page_empty_) return;
    y_ = std::min(y_ + height, pages_.content().bottom());
}

void PageFlow::start_unit(const QString& name, int pages, PageHeader header) {
    // The page before is finished under its own unit's footer.
    if (!page_empty_) {
        // Not this class's new_page(), which would draw the old unit's header on the new unit's
        // page.
        pages_.new_page();
        y_ = pages_.content().top();
        page_empty_ = true;
    }
    pages_.start_unit(name, pages);
    header_ = std::move(header);
    y_ = pages_.content().top();
    paint_header();
}

}  // namespace handout
