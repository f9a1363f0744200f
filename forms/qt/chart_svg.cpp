// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_svg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "saved_file.h"
#include "widget_png.h"

namespace forms {

QByteArray svg_picture(QWidget& view, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(view.size());
    generator.setViewBox(QRect(QPoint(0, 0), view.size()));
    generator.setTitle(title);
    QPainter painter(&generator);
    view.render(&painter);
    painter.end();
    return bytes;
}

std::optional<PictureFormat> picture_format_named(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) return PictureFormat::svg;
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) return PictureFormat::png;
    return std::nullopt;
}

std::optional<QString> save_picture(QWidget& view, const QString& path, const QString& title,
                                    PictureFormat format, std::string_view language) {
    return forms::save_file(
        path, format == PictureFormat::svg ? svg_picture(view, title) : forms::picture_png(view), language);
}

}  // namespace forms
