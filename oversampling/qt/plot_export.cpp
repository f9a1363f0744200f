// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_export.h"

#include <QChartView>
#include <QFileInfo>

#include "forms/qt/chart_svg.h"
#include "forms/qt/saved_file.h"
#include "forms/qt/widget_png.h"
#include "oversampling/plot_tables.h"

namespace oversampling {

namespace {

// Writes a plot to a file as a picture or as its table of numbers, and converts between paths,
// formats and suffixes. The one table below serves both directions of lookup, so a suffix read
// from a path and one added to a path agree. Exporting goes by the format passed in and does not
// look at the path's suffix, so a caller that wants them to match settles that first.
constexpr struct {
    PlotFormat format;
    const char* suffix;
} kSuffixes[] = {{PlotFormat::png, "png"}, {PlotFormat::svg, "svg"}, {PlotFormat::csv, "csv"}};

}  // namespace

std::string plot_table(PlotKind kind, const SignalAnalysis& analysis, char separator) {
    switch (kind) {
        case PlotKind::waveforms:
        // Both time plots share one table, which holds the columns of either.
        case PlotKind::modulator: return time_table(analysis, separator);
        case PlotKind::spectrum: return spectrum_table(analysis, separator);
        case PlotKind::sqnr: return sqnr_table(analysis, separator);
        case PlotKind::amplitude: return amplitude_table(analysis, separator);
    }
    return {};
}

std::optional<PlotFormat> plot_format_named(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const auto& s : kSuffixes) {
        if (suffix.compare(QLatin1String(s.suffix), Qt::CaseInsensitive) == 0) return s.format;
    }
    return std::nullopt;
}

QString format_suffix(PlotFormat format) {
    for (const auto& s : kSuffixes) {
        if (s.format == format) return QLatin1String(s.suffix);
    }
    return {};
}

QString with_format_suffix(const QString& path, PlotFormat format) {
    // A suffix of any kind leaves the path alone: for csv, "run" becomes "run.csv" but "run.v2"
    // stays "run.v2".
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + format_suffix(format) : path;
}

std::optional<QString> export_plot(QChartView& view, PlotKind kind, const SignalAnalysis& analysis,
                                   const QString& path, PlotFormat format, std::string_view reason_language) {
    switch (format) {
        case PlotFormat::csv:
            return forms::save_file(path, QByteArray::fromStdString(plot_table(kind, analysis)),
                                    reason_language);
        case PlotFormat::svg:
            return forms::save_file(path, forms::svg_picture(view, view.chart()->title()), reason_language);
        // Leaves the switch for the return below, so that every path through the function returns
        // a result.
        case PlotFormat::png: break;
    }
    return forms::save_file(path, forms::picture_png(view), reason_language);
}

}  // namespace oversampling
