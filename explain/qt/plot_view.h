// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>
#include <QSize>

namespace explain::qt {

// A plot asks for a size from its smallest one only: a graphics view's own hint
// follows its scene, which grows with the zoom and never shrinks back, so the
// window would not come back to its first picture after zooming in and out.
class PlotView : public QChartView {
public:
    using QChartView::QChartView;
    QSize sizeHint() const override { return minimumSize() * 5 / 4; }
};

}  // namespace explain::qt
