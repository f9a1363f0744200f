// SPDX-License-Identifier: GPL-3.0-or-later
// The block diagrams at the largest settings: one step of their slider against
// painting the same parts of the window with nothing changed.

#include <benchmark/benchmark.h>

#include <QChartView>
#include <QCoreApplication>
#include <QImage>
#include <QSlider>
#include <vector>

#include "explain/qt/explanation_window.h"
#include "explain/qt/resolution_charts.h"
#include "explain/qt/result_section.h"

namespace {

constexpr engine::ConverterSettings kLargest{engine::ConverterSettings::kMaxBits,
                                             engine::ConverterSettings::kMaxCycles};

// The window on 0.3 with the diagrams and every plot it shows, and a picture of it.
struct DiagramsOnScreen {
    DiagramsOnScreen() : window(QStringLiteral("0.3"), kLargest) {
        window.show();
        picture = QImage(window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        parts = {window.block_diagram_section(),
                 window.sar_section()->chart_view(),
                 window.delta_sigma_section()->chart_view(),
                 window.comparison_section()->chart_view(),
                 window.resolution_section()->resolution_view(),
                 window.resolution_section()->worst_case_view()};
    }
    // What the event loop has pending, then the diagram section and the plots,
    // each where it stands in the window.
    void paint() {
        QCoreApplication::processEvents();
        for (QWidget* part : parts) part->render(&picture, part->mapTo(&window, QPoint()));
        benchmark::DoNotOptimize(picture.constBits());
    }

    explain::qt::ExplanationWindow window;
    QImage picture;
    std::vector<QWidget*> parts;
};

// One step of the slider, through the steps and then the cycles, and the first
// again after the last; the diagrams and the plots painted as they then stand.
void BM_BlockDiagramStep_16Bits4096Cycles(benchmark::State& state) {
    DiagramsOnScreen screen;
    QSlider* slider = screen.window.block_diagram_section()->slider();
    const auto step = [slider] {
        slider->setValue(slider->value() == slider->maximum() ? 0 : slider->value() + 1);
    };
    const explain::qt::BlockDiagramView* sar = screen.window.block_diagram_section()->sar_view();
    const QString first = sar->text_alternative();
    step();
    if (sar->text_alternative() == first) state.SkipWithError("a step did not move the diagram");
    for (auto _ : state) {
        step();
        screen.paint();
    }
}
BENCHMARK(BM_BlockDiagramStep_16Bits4096Cycles)->Unit(benchmark::kMillisecond);

// Floor: the same diagrams and plots painted again with nothing changed.
void BM_BlockDiagramRepaintFloor_16Bits4096Cycles(benchmark::State& state) {
    DiagramsOnScreen screen;
    for (auto _ : state) screen.paint();
}
BENCHMARK(BM_BlockDiagramRepaintFloor_16Bits4096Cycles)->Unit(benchmark::kMillisecond);

}  // namespace
