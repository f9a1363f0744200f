// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <memory>

namespace handout {

// An A4 portrait PDF drawn into memory, so nothing reaches the disk until the whole
// document is finished. Its pages fall into units, each numbered among its own
// pages at its foot, below the content, in the font given: 「入力 0.7 — 2 / 4」.
// Coordinates are the writer's device units; mm() converts from millimetres.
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

    // The page being drawn starts a unit of the name and that many pages (0 while
    // they are not yet counted).
    void start_unit(const QString& name, int pages);
    // The number of the page being drawn within its unit, from 1.
    int unit_page() const { return unit_page_; }

    // The next page, in the same unit.
    void new_page();
    // Ends the document and hands over its bytes.
    QByteArray finish();

private:
    void paint_footer();
    void measure_page();

    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QFont number_font_;
    QRectF content_;
    QRectF foot_;
    QString unit_name_;
    int unit_pages_ = 0;
    int unit_page_ = 1;
};

}  // namespace handout
