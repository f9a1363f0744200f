// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

#include "cell_text.h"
#include "explain/block_diagram_content.h"

class QPainter;

namespace explain::qt {

// The two converters' loops drawn as vectors on any painter (the screen, SVG, a
// PDF page), in a picture of the given logical size, the values of the step on
// their wires and the wire of its decision highlighted. A value the diagram keeps
// back is drawn as 「?」.
QSizeF block_diagram_size(CellDigits digits);
void paint_block_diagram(QPainter& painter, const explain::SarDiagram& diagram, CellDigits digits);
void paint_block_diagram(QPainter& painter, const explain::DeltaSigmaDiagram& diagram, CellDigits digits);

}  // namespace explain::qt
