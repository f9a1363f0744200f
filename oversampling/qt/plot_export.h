// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "oversampling/signal_analysis.h"
#include "signal_plots.h"

class QChartView;

namespace oversampling {

// The plot's numbers as its Save writes them (CSV) and its Copy copies them (tabs).
std::string plot_table(PlotKind kind, const SignalAnalysis& analysis, char separator = ',');

// Writes the plot as its Save does, from the view that shows it: its numbers to a
// .csv, its picture as SVG to a .svg and as PNG to any other name. The system's
// reason when it could not.
std::optional<QString> export_plot(QChartView& view, PlotKind kind, const SignalAnalysis& analysis,
                                   const QString& path);

}  // namespace oversampling
