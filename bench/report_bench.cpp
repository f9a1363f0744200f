// SPDX-License-Identifier: GPL-3.0-or-later
// In-process figures: one whole report, text to number, one press on the window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <charconv>
#include <string_view>

#include "engine/conversion_report.h"
#include "floor_window.h"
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

// Floor: the same 117 items printed as fixed texts on the same surface, with no
// conversion, so the report's own cost shows as the difference.
void BM_ReportFloor_FixedItems(benchmark::State& state) {
    static const char* const kCode = "10110011";
    DiscardingSurface surface;
    for (auto _ : state) {
        surface.clear();
        surface.set_persistent_drawing(true);
        surface.set_text_colour({0, 0, 0});
        surface.set_cursor_y(1450.0f);
        for (int line = 0; line < 4; ++line) {
            surface.set_cursor_x(0.0f);
            surface.print_and_continue(" Step1 = ");
            for (int j = 0; j < 8; ++j) surface.print_and_continue(std::string_view(kCode + j, 1));
            surface.print_and_continue("   ");
            surface.print_and_continue("Step2 = ");
            for (int j = 0; j < 8; ++j) surface.print_and_continue(std::string_view(kCode + j, 1));
            surface.new_line();
        }
        surface.set_text_colour({255, 0, 0});
        surface.print_and_continue(" A-D変換値 = ");
        for (int j = 0; j < 8; ++j) surface.print_and_continue(std::string_view(kCode + j, 1));
        surface.set_cursor_x(0.0f);
        surface.set_cursor_y(700.0f);
        surface.print_with_new_line(" A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ");
        for (int cycle = 0; cycle < 30; ++cycle) surface.print_and_continue(cycle % 3 == 0 ? "0" : "1");
        surface.print_and_continue("........");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReportFloor_FixedItems);

void BM_TextToSingle(benchmark::State& state) {
    for (auto _ : state) {
        auto result = forms::text_to_single("0.3");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TextToSingle);

// Floor: the standard library's own conversion of the bare digits.
void BM_TextToSingleFloor_FromChars(benchmark::State& state) {
    const std::string_view text = "0.3";
    for (auto _ : state) {
        float value = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_TextToSingleFloor_FromChars);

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

// Floor: the bare window with the same controls painting the fixed texts.
void BM_PaintFloor_FixedTexts(benchmark::State& state) {
    toolkit_floor::FloorWindow window;
    QImage picture(window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.render(&picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PaintFloor_FixedTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    const auto application = forms::open_application(qt_argc, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
