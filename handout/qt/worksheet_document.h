// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handout/document_parts.h"
#include "page_flow.h"
#include "page_text.h"

namespace handout {

// The worksheet's own parts on its pages: the boxes for the student's name and
// number, the rules framed and wrapped between their words, and the answers' boxes,
// filled in the key.
void paint_fields(PageFlow& flow, const PageFonts& fonts, const Fields& part);
void paint_rules(PageFlow& flow, const PageFonts& fonts, const Rules& part);
void paint_answers(PageFlow& flow, const PageFonts& fonts, const Answers& part);

}  // namespace handout
