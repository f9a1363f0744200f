// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window_on_page.h"

#include <algorithm>

namespace handout {

MainWindowOnPage::MainWindowOnPage(const QString& input_text) {
    window_.type(input_text);
    window_.press();
    window_.show_start_of_input();
}

double MainWindowOnPage::aspect() const {
    const QSizeF size = window_.size();
    return size.width() / size.height();
}

QRectF MainWindowOnPage::paint(QPainter& painter, const QRectF& target) {
    // The window's text and controls are laid out for its own screen; the painter
    // scales them to the page, where text stays text and lines stay lines.
    const QSizeF window_size = window_.size();
    const double scale =
        std::min(target.width() / window_size.width(), target.height() / window_size.height());
    const QRectF placed(target.topLeft(), window_size * scale);
    painter.save();
    painter.translate(placed.topLeft());
    painter.scale(scale, scale);
    window_.paint(painter);
    painter.restore();
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed);
    painter.restore();
    return placed;
}

}  // namespace handout
