// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_svg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>

#include "saved_file.h"
#include "widget_png.h"

namespace forms {

namespace {

// Qt writes a raised exponent (rich text's <sup>) as a text of its own, smaller and
// higher than the one before it. Here it becomes what SVG says it is: a tspan of the
// text before, its baseline shifted up by as much.
QString with_raised_exponents(QString svg) {
    static const QRegularExpression pair(
        QStringLiteral(R"re((<text [^>]*? y="([-\d.]+)"[^>]*? font-size="([\d.]+)"[^>]*>)([^<]*)</text>\s*)re"
                       R"re(<text [^>]*? y="([-\d.]+)"[^>]*? font-size="([\d.]+)"[^>]*>([^<]*)</text>)re"));
    qsizetype from = 0;
    for (QRegularExpressionMatch m = pair.match(svg, from); m.hasMatch(); m = pair.match(svg, from)) {
        const double base_y = m.captured(2).toDouble(), base_size = m.captured(3).toDouble();
        const double raised_y = m.captured(5).toDouble(), raised_size = m.captured(6).toDouble();
        if (raised_size >= base_size || raised_y >= base_y) {
            from = m.capturedStart(5);  // the second text may start the next pair
            continue;
        }
        const QString merged = m.captured(1) + m.captured(4) +
                               QStringLiteral(R"re(<tspan font-size="%1" baseline-shift="%2">)re")
                                   .arg(m.captured(6))
                                   .arg(base_y - raised_y) +
                               m.captured(7) + QStringLiteral("</tspan></text>");
        svg.replace(m.capturedStart(0), m.capturedLength(0), merged);
        from = m.capturedStart(0);
    }
    return svg;
}

}  // namespace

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
    return with_raised_exponents(QString::fromUtf8(bytes)).toUtf8();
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
