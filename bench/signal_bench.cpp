// SPDX-License-Identifier: GPL-3.0-or-later
// The window 信号 at 65,536 cycles: a change of a setting against a repaint alone.

#include <benchmark/benchmark.h>

#include <QChartView>
#include <QImage>
#include <QSpinBox>

#include "signal/signal_window.h"

namespace {

QImage picture_for(const QWidget& window) {
    return {window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied};
}

// What a change repaints: the four plots. The settings' boxes stay as they were.
void paint_plots(const signal_ui::SignalWindow& window, QImage& picture) {
    for (auto kind : signal_ui::SignalWindow::kPlots) {
        // As a widget: QGraphicsView's own render() draws the scene, not the view.
        QWidget* view = window.plot_view(kind);
        view->render(&picture, view->mapTo(&window, QPoint(0, 0)));
    }
}

// The order changed back and forth at 65,536 cycles: both modulators and their spectra
// run again (the measured SQNR needs both orders), every plot filled again and painted.
void BM_SignalSettingChanged_65536(benchmark::State& state) {
    signal_ui::SignalWindow window;
    window.show();
    QImage picture = picture_for(window);
    QSpinBox* order = window.order_box();
    for (auto _ : state) {
        order->setValue(3 - order->value());
        paint_plots(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_SignalSettingChanged_65536)->Unit(benchmark::kMillisecond);

// Floor: the same plots painted again with nothing changed.
void BM_SignalRepaintFloor_NoChange(benchmark::State& state) {
    signal_ui::SignalWindow window;
    window.show();
    QImage picture = picture_for(window);
    for (auto _ : state) {
        paint_plots(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_SignalRepaintFloor_NoChange)->Unit(benchmark::kMillisecond);

}  // namespace
