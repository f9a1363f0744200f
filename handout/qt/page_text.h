// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "handout/document_parts.h"
#include "page_flow.h"

namespace handout {

// The type of every document, in the form run time's Japanese face.
struct PageFonts {
    QFont title;
    QFont body;
    QFont caption;  // above each table and plot
    QFont table;
};
PageFonts page_fonts();

// A paragraph across the page, wrapped where it would run past the margin.
void paint_paragraph(PageFlow& flow, const QFont& font, const QString& text);

// The font, and black hairlines with nothing filled, that a page's text and rules
// are drawn in.
void use_black_ink(QPainter& painter, const QFont& font);

// Draws the text on one line from the rectangle's top-left corner in the
// painter's font; a text wider than the rectangle is drawn narrower to fit, at its
// full height, never wrapped or cut.
void paint_one_line(QPainter& painter, const QRectF& rect, const QString& text);

// A line across the page, never wrapped: a text too long for the width is drawn
// narrower.
void paint_line(PageFlow& flow, const QFont& font, const QString& text);

// A caption above a table or plot, and the height it takes with the gap below it.
double caption_height(const PageFlow& flow, const PageFonts& fonts);
void paint_caption(PageFlow& flow, const PageFonts& fonts, const QString& text);
void paint_caption_at(QPainter& painter, const PageFonts& fonts, QPointF top_left, const QString& text);

// The top of an input's first page: its title and where the stream starts as
// paragraphs, the settings on one line.
void paint_input_heading(PageFlow& flow, const PageFonts& fonts, const Heading& heading);

}  // namespace handout
