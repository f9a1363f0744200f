// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>

namespace explain::qt {

// A second plot drawn inside a chart, in room the chart keeps free under its own
// parts: it is one of the chart's graphics items, so that it goes wherever the
// chart is painted, on a view, in a picture file or on a page.
// share: the part of the chart's height it takes. A chart laid out shorter than
// least_height, as on a page, has no room for it and draws only its own plot.
void add_inner_chart(QChart& outer, QChart* inner, double share, double least_height);

// The chart drawn inside this one, or nullptr.
QChart* inner_chart(const QChart& outer);

}  // namespace explain::qt
