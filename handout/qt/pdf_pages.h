// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <memory>

namespace handout {

// An A4 PDF drawn into memory, so nothing reaches the disk until the whole
// document is finished. It starts portrait; a page may be turned landscape for a
// picture too wide for the portrait width. Coordinates are the writer's device units; mm()
// converts from millimetres. Each page is numbered at its foot, below the content,
// in the font given.
class PdfPages {
public:
    PdfPages(const QString& title, const QFont& number_font);
    PdfPages(const PdfPages&) = delete;
    PdfPages& operator=(const PdfPages&) = delete;
    ~PdfPages();

    QPainter& painter() { return painter_; }
    const QPaintDevice* device() const { return writer_.get(); }
    // The page inside its margins.
    QRectF content() const { return content_; }
    double mm(double millimetres) const;
    // The number of the page being drawn, from 1.
    int page_number() const { return page_number_; }

    // The next page, as the current one is turned unless told otherwise.
    void new_page();
    void new_page(QPageLayout::Orientation orientation);
    // Ends the document and hands over its bytes.
    QByteArray finish();

private:
    void paint_page_number();
    void measure_page();

    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QFont number_font_;
    QRectF content_;
    QRectF foot_;
    int page_number_ = 1;
};

}  // namespace handout
