// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "forms/qt/saved_file.h"
#include "oversampling/signal_analysis.h"
#include "signal_plots.h"

class QChartView;

namespace oversampling {

// The plot's numbers as its Save writes them (CSV) and its Copy copies them (tabs).
std::string plot_table(PlotKind kind, const SignalAnalysis& analysis, char separator = ',');

// What a plot is saved as: its picture as PNG or SVG, or its numbers as CSV.
enum class PlotFormat { png, svg, csv };

// The format the file's name ends in (.png, .svg or .csv, in any case); none for
// any other name.
std::optional<PlotFormat> plot_format_named(const QString& path);

// The suffix of the format's files, without the dot: "png", "svg" or "csv".
QString format_suffix(PlotFormat format);

// The name with the format's suffix added when it has no suffix at all.
QString with_format_suffix(const QString& path, PlotFormat format);

// Writes the plot in the format, from the view that shows it. The system's reason
// when it could not, in the language of its reader.
std::optional<QString> export_plot(QChartView& view, PlotKind kind, const SignalAnalysis& analysis,
                                   const QString& path, PlotFormat format, std::string_view reason_language);

}  // namespace oversampling
