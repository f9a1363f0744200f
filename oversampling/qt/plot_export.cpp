// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_export.h"

#include <QChartView>

#include "forms/qt/chart_svg.h"
#include "forms/qt/saved_file.h"
#include "oversampling/plot_tables.h"

namespace oversampling {

std::string plot_table(PlotKind kind, const SignalAnalysis& analysis, char separator) {
    switch (kind) {
        case PlotKind::waveforms:
        case PlotKind::modulator: return time_table(analysis, separator);
        case PlotKind::spectrum: return spectrum_table(analysis, separator);
        case PlotKind::sqnr: return sqnr_table(analysis, separator);
    }
    return {};
}

std::optional<QString> export_plot(QChartView& view, PlotKind kind, const SignalAnalysis& analysis,
                                   const QString& path) {
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return forms::save_file(path, QByteArray::fromStdString(plot_table(kind, analysis)));
    return forms::save_picture(view, path, view.chart()->title());
}

}  // namespace oversampling
