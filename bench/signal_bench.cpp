// SPDX-License-Identifier: GPL-3.0-or-later
// The window 信号 at 65,536 cycles and 1366×768: a change of each setting in turn
// against a repaint alone.

#include <benchmark/benchmark.h>

#include <QChartView>
#include <QCoreApplication>
#include <QImage>

#include "oversampling/amplitude_sweep.h"
#include "oversampling/qt/signal_window.h"

namespace {

// The projector's size the window is drawn at.
const QSize kScreen(1366, 768);

QImage picture_for(const QWidget& window) {
    return {window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied};
}

// What a change repaints: the five plots. The settings' boxes stay as they were.
void paint_plots(const oversampling::SignalWindow& window, QImage& picture) {
    for (auto kind : oversampling::SignalWindow::kPlots) {
        // As a widget: QGraphicsView's own render() draws the scene, not the view.
        QWidget* view = window.plot_view(kind);
        view->render(&picture, view->mapTo(&window, QPoint(0, 0)));
    }
}

// What the event loop does between a change and the paint: the plots laid out again
// where their axes or titles changed, and the calls queued for then. Nothing is
// painted here; the window's other parts are not painted at all.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

using Change = void (*)(oversampling::SignalChoice&);

// One setting moved away from the default; the benchmark goes back and forth.
void shape(oversampling::SignalChoice& c) { c.signal.shape = engine::SignalShape::triangle; }
void amplitude(oversampling::SignalChoice& c) { c.signal.amplitude = 0.35; }
void offset(oversampling::SignalChoice& c) { c.signal.offset = 0.45; }
void periods(oversampling::SignalChoice& c) { c.signal.frequency = 37.0 / c.signal.cycles; }
void order(oversampling::SignalChoice& c) { c.signal.order = 2; }
void osr(oversampling::SignalChoice& c) { c.osr = 128; }
void average_length(oversampling::SignalChoice& c) { c.signal.filter_length = 100; }
void sinc2_length(oversampling::SignalChoice& c) { c.signal.sinc2_length = 100; }
void sar_bits(oversampling::SignalChoice& c) { c.sar_bits = 10; }

// A setting changed back and forth at 65,536 cycles, as its box would: what it
// touches runs again (the modulators, their spectra, the filters, the converter),
// every plot is filled again and painted.
void BM_SignalSettingChanged_65536(benchmark::State& state, Change change) {
    oversampling::SignalWindow window;
    window.show();
    window.resize(kScreen);
    QImage picture = picture_for(window);
    settle();
    const oversampling::SignalChoice unchanged = window.choice();
    oversampling::SignalChoice changed = unchanged;
    change(changed);
    bool away = false;
    for (auto _ : state) {
        away = !away;
        window.set_choice(away ? changed : unchanged);
        settle();
        paint_plots(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, shape, shape)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, amplitude, amplitude)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, offset, offset)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, periods, periods)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, order, order)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, osr, osr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, average_length, average_length)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, sinc2_length, sinc2_length)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SignalSettingChanged_65536, sar_bits, sar_bits)->Unit(benchmark::kMillisecond);

// The SQNR against the amplitude alone, both orders at 61 levels, as a new offset runs
// it: the modulators, their spectra and the halving to each order's largest amplitude.
void BM_AmplitudeSweep_65536(benchmark::State& state) {
    oversampling::AmplitudeSweeper sweeper;
    engine::SignalSettings settings;
    bool away = false;
    for (auto _ : state) {
        away = !away;
        settings.offset = away ? 0.45 : 0.5;
        benchmark::DoNotOptimize(sweeper.sweep(settings, 64));
    }
}
BENCHMARK(BM_AmplitudeSweep_65536)->Unit(benchmark::kMillisecond);

// Floor: the same plots painted again with nothing changed.
void BM_SignalRepaintFloor_NoChange(benchmark::State& state) {
    oversampling::SignalWindow window;
    window.show();
    window.resize(kScreen);
    QImage picture = picture_for(window);
    settle();
    for (auto _ : state) {
        settle();
        paint_plots(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_SignalRepaintFloor_NoChange)->Unit(benchmark::kMillisecond);

}  // namespace
