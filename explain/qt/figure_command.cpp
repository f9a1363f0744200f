// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure_command.h"

#include <QChartView>
#include <algorithm>
#include <iostream>

#include "block_diagram_painting.h"
#include "block_diagram_view.h"
#include "chart_export.h"
#include "explanation_charts.h"
#include "forms/number_text.h"
#include "forms/printable_text.h"
#include "forms/qt/program_name.h"
#include "forms/qt/saved_file.h"
#include "forms/qt/widget_png.h"
#include "forms/refused_text.h"
#include "language/said.h"
#include "resolution_charts.h"

namespace explain::qt {

namespace {

// The size a plot is drawn at: as large as on a wide screen.
constexpr QSize kPlotSize(900, 560);

// Compares the names as written, case included, and gives nullptr for any other. The two diagram
// names also end in nullptr here, so figure_picture takes them out before it calls this. Of the
// five plots, worst-case alone reads just the trace's settings, so the input value does not change
// it.
std::unique_ptr<QChart> plot(const std::string& name, const engine::ConversionTrace& trace) {
    if (name == "sar") return build_chart(ChartKind::sar_staircase, trace);
    if (name == "delta-sigma") return build_chart(ChartKind::delta_sigma, trace);
    if (name == "transfer") return build_chart(ChartKind::transfer_curve, trace);
    if (name == "resolution") return resolution_chart(trace);
    if (name == "worst-case") return worst_case_chart(explain::worst_delta_sigma_errors(trace.settings));
    return nullptr;
}

// Only the SVG carries the title; the PNG branch drops it. Both callers resize the widget first,
// since it is never shown and no layout gives it a size.
QByteArray picture_of(QWidget& widget, bool svg, const QString& title) {
    return svg ? svg_picture(widget, title) : forms::picture_png(widget);
}

}  // namespace

// Each name here needs a branch in plot() or figure_picture() spelled the same: run_figure_command
// accepts whatever is listed and then dereferences the picture without a test.
const std::vector<FigureName>& figure_names() {
    static const std::vector<FigureName> names{
        {"sar", KELVASTO_TRANSLATABLE("terminal::figures", "逐次比較型のプロット: 各ステップのしきい値")},
        {"delta-sigma",
         KELVASTO_TRANSLATABLE("terminal::figures", "ΔΣ型のプロット: 積分器の値、ビット、そこまでの平均")},
        {"transfer", KELVASTO_TRANSLATABLE("terminal::figures", "伝達特性 code/2^N と入力の位置")},
        {"sar-diagram", KELVASTO_TRANSLATABLE("terminal::figures",
                                              "逐次比較型のブロック図: --step K のステップ (なければ最後)")},
        {"delta-sigma-diagram",
         KELVASTO_TRANSLATABLE("terminal::figures", "ΔΣ型のブロック図: --cycle K のサイクル (なければ最後)")},
        {"resolution",
         KELVASTO_TRANSLATABLE("terminal::figures", "各ステップ・各サイクルの後の誤差 (対数軸)")},
        {"worst-case", KELVASTO_TRANSLATABLE("terminal::figures", "入力 k/1024 のうち最も大きい ΔΣ型の誤差")},
    };
    // The list is built once and returned by reference, so iterators from separate calls belong to
    // the same vector and may be compared, as run_figure_command does.
    return names;
}

std::optional<QByteArray> figure_picture(const std::string& name, const engine::ConversionTrace& trace,
                                         FigurePlace place, bool svg) {
    const QString title = QString::fromStdString("Kelvasto " + name);
    if (name == "sar-diagram" || name == "delta-sigma-diagram") {
        BlockDiagramView view;
        view.set_digits(svg ? CellDigits::all : CellDigits::shortened);
        const bool sar = name == "sar-diagram";
        const int last = static_cast<int>(sar ? trace.steps.size() : trace.cycles.size());
        // Places count from 1, indices from 0: with 8 steps, no place gives 8 - 1 = 7, the last
        // step, and step 3 gives index 2.
        const int index = (sar ? place.step : place.cycle).value_or(last) - 1;
        if (sar)
            view.show_diagram(explain::sar_diagram(trace, index, explain::DiagramHiding::none));
        else
            view.show_diagram(explain::delta_sigma_diagram(trace, index, explain::DiagramHiding::none));
        // The size depends on how the digits are written, so this comes after set_digits.
        view.resize(block_diagram_size(view.digits()).toSize());
        return picture_of(view, svg, title);
    }
    std::unique_ptr<QChart> chart = plot(name, trace);
    if (!chart) return std::nullopt;
    // The view takes ownership of the chart, hence release(); the null test has to stand before
    // it.
    QChartView view(chart.release());
    view.setRenderHint(QPainter::Antialiasing);
    view.resize(kPlotSize);
    return picture_of(view, svg, title);
}

int run_figure_command(const std::vector<std::string>& texts, engine::ConverterSettings settings,
                       FigurePlace place) {
    const std::string& name = texts.at(0);
    if (name == "list") {
        for (const FigureName& figure : figure_names())
            std::cout << figure.name << "  " << language::said(figure.what) << '\n';
        // Flushed before the stream is tested, so that a failed write of buffered text still turns
        // into exit code 1.
        std::cout.flush();
        return std::cout ? 0 : 1;
    }
    // The name is looked up before the text is read or anything is drawn, so with both wrong only
    // the name is reported.
    const auto known =
        std::ranges::find_if(figure_names(), [&](const FigureName& f) { return name == f.name; });
    if (known == figure_names().end()) {
        std::cerr << forms::stderr_line(language::said(
                         KELVASTO_TRANSLATABLE(
                             "terminal::figures",
                             "--figure: '%1' という図はありません (--figure list で一覧できます)"),
                         {forms::printable_excerpt(name)}))
                  << '\n';
        return 2;
    }
    // A third text that is given but empty is still read as the input; the default stands in only
    // when there is none.
    const std::string text = texts.size() > 2 ? texts[2] : engine::kDefaultInputText;
    const forms::SingleFromText read = forms::text_to_single(text);
    if (!read.ok) {
        std::cerr << forms::stderr_line(forms::refused_text(text, read.refusal)) << '\n';
        return 2;
    }
    const engine::ConversionTrace trace = engine::trace_conversion(read.value, settings);
    const QString path = QString::fromStdString(texts.at(1));
    // The ending alone picks the format: plot.SVG becomes an SVG, while plot.svg.bak or a path
    // without an ending becomes a PNG.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // Holds a value because the name was found in figure_names(). The picture is complete in
    // memory before save_file is called.
    const QByteArray picture = *figure_picture(name, trace, place, svg);
    if (const auto failed = forms::save_file(path, picture, language::told_language())) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace explain::qt
