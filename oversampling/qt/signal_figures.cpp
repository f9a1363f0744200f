// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_figures.h"

#include <QApplication>
#include <QChartView>
#include <algorithm>
#include <iostream>

#include "forms/qt/saved_file.h"
#include "language/said.h"
#include "language/translatable.h"
#include "plot_export.h"

namespace oversampling {

namespace {

// The size a plot is drawn at: as large as on a wide screen, as 解説's figures are.
constexpr QSize kPlotSize(900, 560);
// The time plots' window, as the window opens.
constexpr CycleWindow kShownCycles{0, 128};

}  // namespace

const std::vector<SignalFigure>& signal_figures() {
    static const std::vector<SignalFigure> figures{
        {"signal-time", PlotKind::waveforms,
         KELVASTO_TRANSLATABLE("terminal::figures", "信号: 入力、ビット列から戻した信号、逐次比較型の保持")},
        {"signal-modulator", PlotKind::modulator,
         KELVASTO_TRANSLATABLE("terminal::figures", "信号: 積分器と出力ビット")},
        {"signal-spectrum", PlotKind::spectrum,
         KELVASTO_TRANSLATABLE("terminal::figures", "信号: ビット列のスペクトル、理想の雑音伝達、信号帯域")},
        {"signal-sqnr", PlotKind::sqnr,
         KELVASTO_TRANSLATABLE("terminal::figures", "信号: 帯域内 SQNR とオーバーサンプリング比")},
        {"signal-amplitude", PlotKind::amplitude,
         KELVASTO_TRANSLATABLE("terminal::figures",
                               "信号: 帯域内 SQNR と入力の振幅、各次数が追従する最大振幅")},
    };
    return figures;
}

const SignalFigure* signal_figure_named(const std::string& name) {
    const auto& figures = signal_figures();
    const auto found = std::ranges::find_if(figures, [&](const SignalFigure& f) { return name == f.name; });
    return found == figures.end() ? nullptr : &*found;
}

int list_signal_figures() {
    for (const SignalFigure& figure : signal_figures())
        std::cout << figure.name << "  " << language::said(figure.what) << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}

int run_signal_figure(const SignalFigure& figure, const std::string& file, const SignalChoice& choice) {
    SignalAnalyser analyser;
    const SignalAnalysis& analysis = analyser.analyse(choice);
    QChartView view(make_plot(figure.kind).release());
    set_plot_font(*view.chart(), QApplication::font());
    // Laid out before it is filled, as a window's plot is: the spectrum takes its bins
    // a pixel column at a time. A view not shown takes its size when first drawn.
    view.resize(kPlotSize);
    view.grab();
    QApplication::processEvents();
    fill_plot(*view.chart(), figure.kind, analysis, kShownCycles);
    QApplication::processEvents();
    const QString path = QString::fromStdString(file);
    // The command line refused any other suffix: a name without one is a picture.
    const PlotFormat format = plot_format_named(path).value_or(PlotFormat::png);
    if (const auto failed =
            export_plot(view, figure.kind, analysis, path, format, language::told_language())) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace oversampling
