// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

#include "handout/converted_input.h"
#include "handout/document_parts.h"

namespace handout {

// The document drawn on A4 portrait pages as PDF: each input's parts from the top
// of a new page, in order, its pages numbered among themselves.
QByteArray document_pages(const Document& document, const std::vector<ConvertedInput>& inputs);

}  // namespace handout
