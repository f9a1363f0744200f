// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_pages.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>

namespace handout {

namespace {

struct FooterWords {
    Q_DECLARE_TR_FUNCTIONS(handout::pages)
};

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

void PdfPages::start_unit(const QString& name, int pages) {
    unit_name_ = name;
    unit_pages_ = pages;
    unit_page_ = 1;
}

void PdfPages::paint_footer() {
    const QString total = unit_pages_ > 0 ? QString::number(unit_pages_) : QStringLiteral("?");
    painter_.save();
    painter_.setFont(number_font_);
    painter_.setPen(Qt::black);
    painter_.drawText(foot_, Qt::AlignHCenter | Qt::AlignBottom,
                      FooterWords::tr("%1 — %2 / %3").arg(unit_name_).arg(unit_page_).arg(total));
    painter_.restore();
}

void PdfPages::new_page() {
    paint_footer();
    writer_->newPage();
    ++unit_page_;
    measure_page();
}

QByteArray PdfPages::finish() {
    paint_footer();
    painter_.end();
    writer_.reset();
    buffer_.close();
    return bytes_;
}

}  // namespace handout
