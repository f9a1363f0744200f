// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window at its largest settings: one update and its opening.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "explain/qt/explanation_window.h"

namespace {

constexpr engine::ConverterSettings kLargest{engine::ConverterSettings::kMaxBits,
                                             engine::ConverterSettings::kMaxCycles};

QImage picture_for(const QWidget& window) {
    return {window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied};
}

// What a change of text or setting repaints: the three sections, each a table,
// its result line and its plot. The input box, the captions and the buttons stay
// as they were.
void paint_sections(const explain::qt::ExplanationWindow& window, QImage& picture) {
    for (explain::qt::ResultSection* section :
         {window.sar_section(), window.delta_sigma_section(), window.comparison_section()}) {
        section->render(&picture, section->pos());
    }
}

// A new text at 16 bits and 4096 cycles: both conversions, every table and plot
// filled again and painted.
void BM_ExplanationUpdate_16Bits4096Cycles(benchmark::State& state) {
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"), kLargest);
    window.show();
    QImage picture = picture_for(window);
    const QString texts[] = {QStringLiteral("0.4"), QStringLiteral("0.3")};
    int next = 0;
    for (auto _ : state) {
        window.set_input_text(texts[next]);
        next = 1 - next;
        paint_sections(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ExplanationUpdate_16Bits4096Cycles)->Unit(benchmark::kMillisecond);

// Floor: painting the same sections again with nothing changed.
void BM_ExplanationRepaintFloor_NoChange(benchmark::State& state) {
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"), kLargest);
    window.show();
    QImage picture = picture_for(window);
    for (auto _ : state) {
        paint_sections(window, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ExplanationRepaintFloor_NoChange)->Unit(benchmark::kMillisecond);

// Opening: the window built on the default text and settings, shown and painted once.
void BM_ExplanationOpen(benchmark::State& state) {
    for (auto _ : state) {
        explain::qt::ExplanationWindow window;
        window.show();
        QImage picture = picture_for(window);
        window.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_ExplanationOpen)->Unit(benchmark::kMillisecond);

}  // namespace
