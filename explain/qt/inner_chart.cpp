// SPDX-License-Identifier: GPL-3.0-or-later
#include "inner_chart.h"

#include <QGraphicsLayout>
#include <QLegend>
#include <QMargins>

namespace explain::qt {

void add_inner_chart(QChart& outer, QChart* inner, double share, double least_height) {
    inner->setParentItem(&outer);
    inner->setBackgroundVisible(false);
    inner->legend()->hide();
    inner->setMargins(QMargins());
    const QMargins own = outer.margins();
    // The room is part of the chart's margins, which its layout counts into the
    // smallest size: left so, a chart made shorter would keep its last height.
    outer.setMinimumSize(0, 0);
    // The room follows the chart's size; the chart lays its own parts out above it.
    QObject::connect(&outer, &QGraphicsWidget::geometryChanged, inner,
                     [&outer, inner, own, share, least_height] {
                         const QSizeF size = outer.size();
                         const bool fits = size.height() >= least_height;
                         const int room = fits ? qRound(size.height() * share) : 0;
                         inner->setVisible(fits);
                         outer.setMargins(own + QMargins(0, 0, 0, room));
                         // Laid out again at once, not on the next turn of the event loop: a chart
                         // painted straight after its resize, onto a page or into a picture, has its room.
                         outer.layout()->activate();
                         inner->setGeometry(QRectF(own.left(), size.height() - own.bottom() - room,
                                                   size.width() - own.left() - own.right(), room));
                     });
}

QChart* inner_chart(const QChart& outer) {
    for (QGraphicsItem* item : outer.childItems()) {
        if (auto* chart = qobject_cast<QChart*>(item->toGraphicsObject())) return chart;
    }
    return nullptr;
}

}  // namespace explain::qt
