// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_on_page.h"

#include <QAbstractAxis>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QScreen>
#include <QXYSeries>
#include <cmath>

namespace handout {

namespace {

// Qt's PDF output writes each coordinate as a fixed-point number and garbles any
// beyond about four billion units, which breaks the whole page.
constexpr double kFarthestVectorCoordinate = 1e8;
// A plot that cannot go out as vectors is drawn as a picture this fine.
constexpr double kPictureDpi = 300.0;

// The chart's type is sized in the screen's logical pixels; laid out on a screen
// of the page's size at that many pixels an inch, it keeps its point size on the
// page, the 9 points of the documents' own type.
double layout_dpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

bool points_fit(QChart& chart, QXYSeries* series) {
    if (series == nullptr) return true;
    for (const QPointF& point : series->points()) {
        const QPointF at = chart.mapToPosition(point, series);
        if (!std::isfinite(at.x()) || !std::isfinite(at.y()) ||
            std::abs(at.x()) > kFarthestVectorCoordinate || std::abs(at.y()) > kFarthestVectorCoordinate) {
            return false;
        }
    }
    return true;
}

// Whether every point of every series lands where the PDF output can write it. An
// input near the top of single precision puts the plot's lines that far off.
bool fits_vector_output(QChart& chart) {
    for (QAbstractSeries* series : chart.series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            if (!points_fit(chart, area->upperSeries()) || !points_fit(chart, area->lowerSeries()))
                return false;
        } else if (!points_fit(chart, qobject_cast<QXYSeries*>(series))) {
            return false;
        }
    }
    return true;
}

// Qt sets a raised exponent (<sup>) at two thirds of its text's whole points; on a
// page that would fall under the documents' 9 points, so there it is set large
// enough to come out at its text's own size, still raised.
QString full_size_exponents(QString text, const QFont& font) {
    if (!text.contains(QLatin1String("<sup>"))) return text;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / layout_dpi();
    const QString size = QString::number(std::ceil(points * 3 / 2));
    text.replace(QLatin1String("<sup>"), QStringLiteral("<sup><span style=\"font-size:%1pt\">").arg(size));
    text.replace(QLatin1String("</sup>"), QLatin1String("</span></sup>"));
    return text;
}

void keep_exponents_full_size(QChart& chart) {
    chart.setTitle(full_size_exponents(chart.title(), chart.titleFont()));
    for (QAbstractAxis* axis : chart.axes())
        axis->setTitleText(full_size_exponents(axis->titleText(), axis->titleFont()));
    for (QAbstractSeries* series : chart.series())
        series->setName(full_size_exponents(series->name(), chart.legend()->font()));
    for (QAbstractAxis* axis : chart.axes()) {
        auto* categories = qobject_cast<QCategoryAxis*>(axis);
        if (categories == nullptr) continue;
        for (const QString& label : categories->categoriesLabels())
            categories->replaceLabel(label, full_size_exponents(label, categories->labelsFont()));
    }
}

}  // namespace

void paint_chart(QPainter& painter, const QRectF& target, std::unique_ptr<QChart> chart) {
    const double device_dpi = painter.device()->logicalDpiX();
    const QSizeF layout_size = target.size() * (layout_dpi() / device_dpi);
    QGraphicsScene scene;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    keep_exponents_full_size(*chart);
    chart->resize(layout_size);
    QChart* drawn = chart.release();  // the scene owns it from here
    scene.addItem(drawn);
    scene.setSceneRect(QRectF(QPointF(0, 0), layout_size));
    if (fits_vector_output(*drawn)) {
        scene.render(&painter, target, scene.sceneRect(), Qt::KeepAspectRatio);
        return;
    }
    const QSize pixels = (target.size() * (kPictureDpi / device_dpi)).toSize();
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter picture_painter(&picture);
    picture_painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&picture_painter, QRectF(QPointF(0, 0), QSizeF(pixels)), scene.sceneRect(),
                 Qt::KeepAspectRatio);
    picture_painter.end();
    painter.drawImage(target, picture);
}

}  // namespace handout
