// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <functional>

#include "pdf_pages.h"

namespace handout {

// The space left between one block and the next.
inline constexpr double kBlockGapMillimetres = 4.0;

// Blocks laid down a page, top to bottom; a block that does not fit below what is
// already there goes to the top of the next page, under the unit's page header.
class PageFlow {
public:
    // Draws a page's header across the band's width from its top-left corner and
    // returns the height it took.
    using PageHeader = std::function<double(QPainter& painter, const QRectF& band)>;

    explicit PageFlow(PdfPages& pages);

    PdfPages& pages() { return pages_; }
    const PdfPages& pages() const { return pages_; }
    QPainter& painter() { return pages_.painter(); }
    double mm(double millimetres) const { return pages_.mm(millimetres); }
    double width() const { return pages_.content().width(); }
    // Height left below the last block on this page.
    double room() const { return pages_.content().bottom() - y_; }

    // The full-width band for a block of this height, on this page if it fits.
    QRectF take(double height);
    // Moves to a new page unless a block of this height fits below the last one.
    void keep_together(double height);
    // A gap below the last block; none at the top of a page.
    void skip(double height);
    // The next blocks start a unit of pages of their own (PdfPages::start_unit),
    // from the top of a page unless this one is still empty; each of its pages opens
    // with the header, if there is one.
    void start_unit(const QString& name, int pages, PageHeader header);

private:
    void new_page();
    void paint_header();

    PdfPages& pages_;
    double y_;
    bool page_empty_ = true;
    PageHeader header_;
};

}  // namespace handout
