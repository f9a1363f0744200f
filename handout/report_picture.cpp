#include "report_picture.h"

#include <QLineEdit>
#include <algorithm>

namespace handout {

ReportPicture::ReportPicture(const QString& input_text) {
    form_.Text1()->setText(input_text);
    form_.run_report();
    // Typing leaves the box scrolled to the text's end; a box that no longer has the
    // focus shows its start, which is what a reader of the page needs to see.
    form_.Text1()->setCursorPosition(0);
}

double ReportPicture::aspect() const {
    return static_cast<double>(form_.width()) / static_cast<double>(form_.height());
}

QRectF ReportPicture::paint(QPainter& painter, const QRectF& target) {
    // The window's text and controls are laid out for its own screen; the painter
    // scales them to the page, where text stays text and lines stay lines.
    const QSizeF window_size = form_.size();
    const double scale =
        std::min(target.width() / window_size.width(), target.height() / window_size.height());
    const QRectF placed(target.topLeft(), window_size * scale);
    painter.save();
    painter.translate(placed.topLeft());
    painter.scale(scale, scale);
    form_.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed);
    painter.restore();
    return placed;
}

}  // namespace handout
