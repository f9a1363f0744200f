// SPDX-License-Identifier: GPL-3.0-or-later
// One step of a lesson: the next decision revealed in the explanation window and
// the window painted again.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QTableView>

#include "explain/qt/explanation_window.h"
#include "explain/qt/result_section.h"
#include "lesson/qt/lesson_link.h"
#include "lesson/qt/lesson_panel.h"

namespace {

// Counts the paint events a widget receives, to be sure a step was painted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// A lesson on 0.3 with the given bits and cycles, shown_first decisions already shown.
struct LessonOnScreen {
    LessonOnScreen(const benchmark::State& state, int shown_first)
        : window(QStringLiteral("0.3"), {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}),
          panel(lesson::add_lesson(window)) {
        window.show();
        panel->start(false);
        for (int i = 0; i < shown_first; ++i) panel->next();
        QCoreApplication::processEvents();
    }
    // The next decision, or the first again after the last.
    void step() {
        if (!panel->next()) {
            panel->start(false);
            panel->next();
        }
    }

    explain::qt::ExplanationWindow window;
    lesson::LessonPanel* panel;
};

// As on screen: the step changes tables, plots and panel, and the event loop
// paints what changed into the window's backing store.
void BM_LessonStepRepainted(benchmark::State& state) {
    LessonOnScreen lesson(state, static_cast<int>(state.range(2)));
    PaintCounter counter;
    lesson.window.delta_sigma_section()->table_view()->viewport()->installEventFilter(&counter);
    lesson.window.sar_section()->table_view()->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        lesson.step();
        QCoreApplication::processEvents();
    }
    if (counter.paints < state.iterations()) state.SkipWithError("a step was not painted");
}
BENCHMARK(BM_LessonStepRepainted)->Args({8, 30, 0})->Args({16, 4096, 0})->Unit(benchmark::kMillisecond);
// Deep in a 4096-cycle stream, where every table and plot holds the most. Getting
// there takes seconds, so the steps are counted out rather than estimated.
BENCHMARK(BM_LessonStepRepainted)->Args({16, 4096, 4000})->Iterations(60)->Unit(benchmark::kMillisecond);

// The worst case: the step, then the whole window painted into a picture.
void BM_LessonStepWholeWindowPainted(benchmark::State& state) {
    LessonOnScreen lesson(state, 0);
    QImage picture(lesson.window.size() * lesson.window.devicePixelRatio(),
                   QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        lesson.step();
        QCoreApplication::processEvents();
        lesson.window.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_LessonStepWholeWindowPainted)->Args({8, 30})->Unit(benchmark::kMillisecond);

}  // namespace
