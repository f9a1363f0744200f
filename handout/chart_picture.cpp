#include "chart_picture.h"

#include <QGraphicsScene>

namespace handout {

namespace {

// The screen the chart is laid out for: its fonts and margins are sized in logical
// pixels, which this many per inch keep in proportion with the page's type.
constexpr double kLayoutDpi = 130.0;

}  // namespace

void paint_chart(QPainter& painter, const QRectF& target, std::unique_ptr<QChart> chart) {
    const double device_dpi = painter.device()->logicalDpiX();
    const QSizeF layout_size = target.size() * (kLayoutDpi / device_dpi);
    QGraphicsScene scene;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->resize(layout_size);
    QChart* drawn = chart.release();  // the scene owns it from here
    scene.addItem(drawn);
    scene.setSceneRect(QRectF(QPointF(0, 0), layout_size));
    scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
}

}  // namespace handout
