// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_view.h"

#include <QPainter>

#include "block_diagram_painting.h"
#include "message_text.h"

namespace explain::qt {

namespace {

// The diagram's grid as tall as this many lines of the widget's font, so it grows with the zoom;
// it may shrink to the smaller count, so that both loops stand side by side on a 1366-pixel screen.
constexpr int kLinesTall = 20;
constexpr int kLeastLinesTall = 12;

}  // namespace

BlockDiagramView::BlockDiagramView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void BlockDiagramView::show_diagram(Diagram diagram) {
    diagram_ = std::move(diagram);
    setAccessibleDescription(text_alternative());
    update();
}

void BlockDiagramView::set_digits(CellDigits digits) {
    if (digits_ == digits) return;
    digits_ = digits;
    updateGeometry();
    update();
}

QString BlockDiagramView::text_alternative() const {
    const auto& sentences = std::visit(
        [](const auto& d) -> const auto& { return d.sentences; }, diagram_);
    return message_texts(sentences).join(QLatin1Char('\n'));
}

int BlockDiagramView::heightForWidth(int width) const {
    const QSizeF grid = block_diagram_size(digits_);
    return std::max(minimumSizeHint().height(), static_cast<int>(width * grid.height() / grid.width()));
}

QSize BlockDiagramView::size_of(int lines) const {
    const QSizeF grid = block_diagram_size(digits_);
    const int height = fontMetrics().lineSpacing() * lines;
    return {static_cast<int>(height * grid.width() / grid.height()), height};
}

QSize BlockDiagramView::minimumSizeHint() const { return size_of(kLeastLinesTall); }

QSize BlockDiagramView::sizeHint() const { return size_of(kLinesTall); }

void BlockDiagramView::paint_on(QPainter& painter, QSizeF size) const {
    const QSizeF grid = block_diagram_size(digits_);
    // The grid kept in proportion and centred.
    const double scale = std::min(size.width() / grid.width(), size.height() / grid.height());
    painter.save();
    painter.translate((size.width() - grid.width() * scale) / 2, (size.height() - grid.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setFont(font());
    std::visit([&](const auto& d) { paint_block_diagram(painter, d, digits_); }, diagram_);
    painter.restore();
}

void BlockDiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    paint_on(painter, size());
}

}  // namespace explain::qt
