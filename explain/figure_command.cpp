// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_command.h"

#include <QChartView>
#include <algorithm>
#include <iostream>

#include "block_diagram_painting.h"
#include "block_diagram_view.h"
#include "chart_export.h"
#include "engine/conversion_report.h"
#include "explanation_charts.h"
#include "forms/number_text.h"
#include "forms/qt/saved_file.h"
#include "forms/qt/widget_png.h"
#include "resolution_charts.h"

namespace explain {

namespace {

// The size a plot is drawn at: as large as on a wide screen.
constexpr QSize kPlotSize(900, 560);

// Gives nullptr for a name that is not a plot, the two block diagrams included, so those must be
// dealt with before this is called. The worst-case chart depends only on the settings, not on the
// converted input.
std::unique_ptr<QChart> plot(const std::string& name, const engine::ConversionTrace& trace) {
    if (name == "sar") return build_chart(ChartKind::sar_staircase, trace);
    if (name == "delta-sigma") return build_chart(ChartKind::delta_sigma, trace);
    if (name == "transfer") return build_chart(ChartKind::transfer_curve, trace);
    if (name == "resolution") return resolution_chart(trace);
    if (name == "worst-case") return worst_case_chart(explanation::worst_delta_sigma_errors(trace.settings));
    return nullptr;
}

// The picture is made from the widget itself, so its size and contents must be set beforehand.
QByteArray picture_of(QWidget& widget, bool svg, const QString& title) {
    return svg ? svg_picture(widget, title) : forms::picture_png(widget);
}

}  // namespace

// The list is built on the first call and the same vector is returned from then on, so iterators
// from separate calls can be compared. A name added here also needs a branch in plot or
// figure_picture, because run_figure_command takes a listed name to have a picture.
const std::vector<FigureName>& figure_names() {
    static const std::vector<FigureName> names{
        {"sar", "the successive-approximation plot: each step's threshold"},
        {"delta-sigma", "the delta-sigma plot: integrator, bits and running average"},
        {"transfer", "the transfer curve code/2^N with the input marked"},
        {"sar-diagram", "the successive-approximation block diagram at --step K (the last)"},
        {"delta-sigma-diagram", "the delta-sigma block diagram at --cycle K (the last)"},
        {"resolution", "the error after each step and cycle on log axes"},
        {"worst-case", "the worst delta-sigma error over the inputs k/1024"},
    };
    return names;
}

std::optional<QByteArray> figure_picture(const std::string& name, const engine::ConversionTrace& trace,
                                         FigurePlace place, bool svg) {
    const QString title = QString::fromStdString("Kelvasto " + name);
    if (name == "sar-diagram" || name == "delta-sigma-diagram") {
        BlockDiagramView view;
        // Set before the resize below, because the diagram's size is asked for with the digits the
        // view shows.
        view.set_digits(svg ? CellDigits::all : CellDigits::shortened);
        const bool sar = name == "sar-diagram";
        const int last = static_cast<int>(sar ? trace.steps.size() : trace.cycles.size());
        // Steps and cycles are numbered from 1 but indexed from 0: of 8 steps, no --step gives
        // index 7 and --step 3 gives index 2.
        const int index = (sar ? place.step : place.cycle).value_or(last) - 1;
        if (sar)
            view.show_diagram(explanation::sar_diagram(trace, index, explanation::DiagramHiding::none));
        else
            view.show_diagram(
                explanation::delta_sigma_diagram(trace, index, explanation::DiagramHiding::none));
        view.resize(block_diagram_size(view.digits()).toSize());
        return picture_of(view, svg, title);
    }
    std::unique_ptr<QChart> chart = plot(name, trace);
    if (!chart) return std::nullopt;
    // The view takes ownership of the chart, so the unique_ptr must let go of it or it would be
    // deleted twice.
    QChartView view(chart.release());
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(kPlotSize);
    return picture_of(view, svg, title);
}

// The texts are the figure's name, the output path and an optional input. Returns 2 for an unknown
// name or a refused input, and 1 when the output cannot be written. Nothing is written to the path
// until the picture is complete.
int run_figure_command(const std::vector<std::string>& texts, engine::ConverterSettings settings,
                       FigurePlace place) {
    // "list" needs no path, so it is answered before texts.at(1) is reached.
    const std::string& name = texts.at(0);
    if (name == "list") {
        for (const FigureName& figure : figure_names())
            std::cout << figure.name << "  " << figure.what << '\n';
        std::cout.flush();
        // Checked after the flush, since buffered output may fail only then.
        return std::cout ? 0 : 1;
    }
    const auto known =
        std::ranges::find_if(figure_names(), [&](const FigureName& f) { return name == f.name; });
    if (known == figure_names().end()) {
        std::cerr << "kelvasto: --figure: no figure named '" << name << "'; --figure list names them\n";
        return 2;
    }
    const std::string text = texts.size() > 2 ? texts[2] : engine::kDefaultInputText;
    const forms::SingleFromText read = forms::text_to_single(text);
    if (!read.ok) {
        std::cerr << engine::refused_input_line(engine::InputError(text, read.refusal)) << '\n';
        return 2;
    }
    const engine::ConversionTrace trace = engine::trace_conversion(read.value, settings);
    const QString path = QString::fromStdString(texts.at(1));
    // The ending alone picks the format, in either case: "a.SVG" gives SVG, and a path with
    // another ending gives PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // The name was found in figure_names above, which is what allows the optional to be
    // dereferenced without a test.
    const QByteArray picture = *figure_picture(name, trace, place, svg);
    if (const auto failed = forms::save_file(path, picture)) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace explain
