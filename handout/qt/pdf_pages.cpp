// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_pages.h"

#include <QPageLayout>
#include <QPageSize>

namespace handout {

namespace {

// Fine enough that hairlines and small type sit where they are meant to; text and
// lines stay vectors at any resolution.
constexpr int kResolution = 1200;
constexpr double kMarginMillimetres = 10.0;
constexpr double kMillimetresPerInch = 25.4;
// The band at the foot of the margins that holds the page number.
constexpr double kFootMillimetres = 6.0;

}  // namespace

PdfPages::PdfPages(const QString& title, const QFont& number_font)
    : buffer_(&bytes_), number_font_(number_font) {
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("Kelvasto"));
    writer_->setResolution(kResolution);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                    QPageLayout::Millimeter));
    painter_.begin(writer_.get());
    measure_page();
}

void PdfPages::measure_page() {
    // The painter's origin is the top-left corner of the margins.
    const double foot = mm(kFootMillimetres);
    content_ = QRectF(0, 0, writer_->width(), writer_->height() - foot);
    foot_ = QRectF(0, content_.bottom(), content_.width(), foot);
}

PdfPages::~PdfPages() {
    if (painter_.isActive()) painter_.end();
}

double PdfPages::mm(double millimetres) const { return millimetres * kResolution / kMillimetresPerInch; }

void PdfPages::paint_page_number() {
    painter_.save();
    painter_.setFont(number_font_);
    painter_.setPen(Qt::black);
    painter_.drawText(foot_, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("- %1 -").arg(page_number_));
    painter_.restore();
}

void PdfPages::new_page() { new_page(writer_->pageLayout().orientation()); }

void PdfPages::new_page(QPageLayout::Orientation orientation) {
    paint_page_number();
    writer_->setPageOrientation(orientation);
    writer_->newPage();
    ++page_number_;
    measure_page();
}

QByteArray PdfPages::finish() {
    paint_page_number();
    painter_.end();
    writer_.reset();
    buffer_.close();
    return bytes_;
}

}  // namespace handout
