// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_text.h"

#include <QFontMetricsF>

#include "explain/qt/message_text.h"
#include "forms/qt/japanese_fonts.h"

namespace handout {

namespace {

// Sets the documents' fonts and draws their text: wrapped paragraphs, single lines, captions and
// an input's heading. The functions that take a PageFlow measure the text, reserve a band of that
// height, which may turn the page, and draw into it. Those given a painter and a place draw there
// and leave the flow alone, so tables can use them inside their own cells.
QFont page_font(double points, int weight) {
    return forms::font_from_setting(forms::form_font_setting(points, weight));
}

}  // namespace

PageFonts page_fonts() {
    // A Japanese school's sheet is set at 10.5 points, the size a class reads and
    // copies from; the title and the captions stand above it.
    return {page_font(14, 700), page_font(10.5, 400), page_font(11, 700), page_font(10.5, 400)};
}

void paint_paragraph(PageFlow& flow, const QFont& font, const QString& text) {
    QPainter& painter = flow.painter();
    // Measured for the PDF's device, because a font's size in units depends on the device's
    // resolution.
    const QFontMetricsF metrics(font, painter.device());
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    // Only the width limits the text; the height is large enough for it to wrap onto as many lines
    // as it needs.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, flow.width(), 1e9), flags, text);
    const QRectF band = flow.take(bounds.height());
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The same flags and width as in the measuring, so that the lines break alike and fill the
    // band taken.
    painter.drawText(band, flags, text);
    painter.restore();
}

// Changes the painter for good, so callers save and restore around it, as TableBlock does.
void use_black_ink(QPainter& painter, const QFont& font) {
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
}

void paint_one_line(QPainter& painter, const QRectF& rect, const QString& text) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double advance = metrics.horizontalAdvance(text);
    painter.save();
    // The origin moves to the left end of the baseline before any scaling, so that narrowing keeps
    // the left edge in place.
    painter.translate(rect.left(), rect.top() + metrics.ascent());
    // A text 300 units wide in a rectangle of 200 is scaled by 200 / 300 across and by 1 down. The
    // second test keeps a zero advance from being the divisor.
    if (advance > rect.width() && advance > 0) painter.scale(rect.width() / advance, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

void paint_line(PageFlow& flow, const QFont& font, const QString& text) {
    QPainter& painter = flow.painter();
    const QRectF band = flow.take(QFontMetricsF(font, painter.device()).height());
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    paint_one_line(painter, band, text);
    painter.restore();
}

double caption_height(const PageFlow& flow, const PageFonts& fonts) {
    // The text is drawn at the top of this height, so the extra 0.3 is the gap: a line of 100
    // units takes 130.
    return QFontMetricsF(fonts.caption, flow.pages().device()).height() * 1.3;
}

void paint_caption_at(QPainter& painter, const PageFonts& fonts, QPointF top_left, const QString& text) {
    const QFontMetricsF metrics(fonts.caption, painter.device());
    painter.save();
    painter.setFont(fonts.caption);
    painter.setPen(Qt::black);
    // drawText at a point places the baseline there, so the ascent is added to make top_left the
    // top of the text.
    painter.drawText(top_left + QPointF(0, metrics.ascent()), text);
    painter.restore();
}

void paint_caption(PageFlow& flow, const PageFonts& fonts, const QString& text) {
    // Takes a band for the caption alone; to hold it on one page with what follows, call
    // keep_together for both heights first.
    paint_caption_at(flow.painter(), fonts, flow.take(caption_height(flow, fonts)).topLeft(), text);
}

void paint_input_heading(PageFlow& flow, const PageFonts& fonts, const Heading& heading) {
    paint_paragraph(flow, fonts.title, explain::qt::message_text(heading.title));
    flow.skip(flow.mm(1));
    paint_line(flow, fonts.body, explain::qt::message_text(heading.settings));
    paint_paragraph(flow, fonts.body, explain::qt::message_text(heading.start));
    flow.skip(flow.mm(3));
}

}  // namespace handout
