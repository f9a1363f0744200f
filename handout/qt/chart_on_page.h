// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChart>
#include <QPainter>
#include <QRectF>
#include <memory>

namespace handout {

// Paints a chart into the target as vectors: axes, labels and series stay lines
// and text in the document. The chart is laid out as it would be on a screen of
// the target's size and scaled onto the page.
void paint_chart(QPainter& painter, const QRectF& target, std::unique_ptr<QChart> chart);

}  // namespace handout
