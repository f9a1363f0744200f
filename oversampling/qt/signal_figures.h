// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "oversampling/signal_analysis.h"
#include "signal_plots.h"

namespace oversampling {

// The plots of 信号 by the names --figure takes, each beginning "signal-", the mark
// by which the command line reads a figure's SHAPE and the input's options.
struct SignalFigure {
    const char* name;
    PlotKind kind;
    const char* what;  // for --figure list, a source of language::said
};
const std::vector<SignalFigure>& signal_figures();
const SignalFigure* signal_figure_named(const std::string& name);

// --figure list's lines for these plots, on stdout; 1 when they could not be written.
int list_signal_figures();

// --figure NAME FILE: the plot as the window draws it for the choice, its first 128
// cycles in the time plots, at a wide screen's size, written as its Save writes it
// (a .csv its numbers, a .svg SVG, else PNG). A file that cannot be written is one
// line and 1, with nothing half-written.
int run_signal_figure(const SignalFigure& figure, const std::string& file, const SignalChoice& choice);

}  // namespace oversampling
