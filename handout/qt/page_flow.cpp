// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_flow.h"

#include <algorithm>

namespace handout {

PageFlow::PageFlow(PdfPages& pages) : pages_(pages), y_(pages.content().top()) {}

void PageFlow::keep_together(double height) {
    if (height > room() && !page_empty_) {
        pages_.new_page();
        y_ = pages_.content().top();
    }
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

void PageFlow::start_page(QPageLayout::Orientation orientation) {
    if (page_empty_) return;
    pages_.new_page(orientation);
    y_ = pages_.content().top();
    page_empty_ = true;
}

}  // namespace handout
