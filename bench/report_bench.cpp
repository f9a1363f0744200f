// In-process figures: one whole report, text to number, one press on the window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "engine/conversion_report.h"
#include "forms/number_text.h"
#include "forms/printing_surface.h"
#include "forms/qt/application.h"
#include "window/form1.h"

namespace {

// Keeps nothing and measures every text as empty, so only the report's own work counts.
class DiscardingSurface : public forms::PrintingSurface {
protected:
    float line_height() const override { return 0.0f; }
    float draw_text(float, float, forms::Rgb, std::string_view) override { return 0.0f; }
    void erase() override {}
};

void BM_Report(benchmark::State& state) {
    DiscardingSurface surface;
    for (auto _ : state) {
        engine::run_conversion_report(surface, "0.7");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Report);

void BM_TextToSingle(benchmark::State& state) {
    for (auto _ : state) {
        auto result = forms::text_to_single("0.3");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TextToSingle);

// Click, report, and the painted picture of the whole window.
void BM_PressToPaintedWindow(benchmark::State& state) {
    window::Form1 form;
    form.Text1()->setText(QStringLiteral("0.7"));
    QImage picture(form.size() * form.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.Command1(0)->click();
        form.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PressToPaintedWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    const auto application = forms::open_application(qt_argc, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
