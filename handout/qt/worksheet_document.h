// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "handout/document_parts.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// The worksheet's own parts on its pages: the boxes at the head of each page for
// who the student is and the date, side by side across the band, returning the
// height they took with the gap below them; the rules framed and wrapped between
// their words; and the answers' boxes, filled in the key.
double paint_fields(QPainter& painter, const PageFonts& fonts, const QStringList& labels, const QRectF& band);
void paint_rules(PageFlow& flow, const PageFonts& fonts, const Rules& part);
void paint_answers(PageFlow& flow, const PageFonts& fonts, const Answers& part);

}  // namespace handout
