// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include "engine/conversion_trace.h"
#include "explain/cell_digits.h"
#include "explain/decimal_text.h"
#include "explain/qt/block_diagram_section.h"
#include "explain/qt/cell_text.h"
#include "explain/qt/chart_export.h"
#include "explain/qt/explanation_window.h"
#include "explain/qt/figure_command.h"
#include "lesson/qt/lesson_link.h"
#include "lesson/qt/lesson_panel.h"

namespace {

// Every text an SVG draws, in the order drawn. The generator writes a text in
// runs (Japanese, Latin, each space), so a label and its value are read joined.
QString svg_text(const QByteArray& svg) {
    QString texts;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("text"))
            texts += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

QString exact(float value) { return QString::fromStdString(explain::exact_decimal(value)); }

// A code as the diagram writes it: grouped by four past eight digits.
QString code(std::uint32_t value, int bits) {
    return QString::fromStdString(explain::grouped_code(
        QString::number(value, 2).rightJustified(bits, QLatin1Char('0')).toStdString()));
}

// The figures' SVG and the text alternative hold the trace's values, exact, at
// every step and cycle asked for.
TEST(BlockDiagramFigure, SvgAndTextAlternativeHoldTheTracesValues) {
    const struct {
        float input;
        engine::ConverterSettings settings;
        int step;
        int cycle;
    } cases[] = {
        {0.3f, {8, 30}, 3, 2}, {0.3f, {8, 30}, 8, 30}, {0.7f, {8, 30}, 1, 1}, {0.123456f, {16, 100}, 12, 77}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const auto trace = engine::trace_conversion(c.input, c.settings);
        const engine::SarStep& step = trace.steps[static_cast<std::size_t>(c.step - 1)];
        const QString sar =
            svg_text(*explain::qt::figure_picture("sar-diagram", trace, {c.step, std::nullopt}, true));
        EXPECT_TRUE(sar.contains(exact(trace.input_voltage))) << sar.toStdString();
        EXPECT_TRUE(sar.contains(exact(step.threshold)));
        EXPECT_TRUE(sar.contains(QStringLiteral("試行コード ") + code(step.trial_code, c.settings.bits)));
        EXPECT_TRUE(sar.contains(QStringLiteral("判定後：") + code(step.code_after, c.settings.bits)));
        EXPECT_TRUE(sar.contains(QStringLiteral("ビット %1 を試す").arg(step.cell)));
        EXPECT_TRUE(
            sar.contains(QStringLiteral("判定") + (step.kept ? QStringLiteral("1") : QStringLiteral("0"))));

        const engine::Cycle& cycle = trace.cycles[static_cast<std::size_t>(c.cycle - 1)];
        const QString ds = svg_text(
            *explain::qt::figure_picture("delta-sigma-diagram", trace, {std::nullopt, c.cycle}, true));
        EXPECT_TRUE(ds.contains(QStringLiteral("前：") + exact(cycle.integrator_before)));
        EXPECT_TRUE(ds.contains(QStringLiteral("後：") + exact(cycle.integrator_after)));
        EXPECT_TRUE(ds.contains(QStringLiteral("ΔΣ型  サイクル %1").arg(c.cycle)));
        EXPECT_TRUE(ds.contains(QStringLiteral("出力ビット") +
                                (cycle.bit ? QStringLiteral("1") : QStringLiteral("0"))));
        EXPECT_TRUE(ds.contains(QStringLiteral("帰還 v") + QString::number(-cycle.feedback)));

        explain::qt::BlockDiagramView view;
        view.show_diagram(explain::delta_sigma_diagram(trace, c.cycle - 1, explain::DiagramHiding::none));
        EXPECT_TRUE(view.accessibleDescription().contains(exact(cycle.integrator_after)));
        EXPECT_EQ(view.accessibleDescription().count(QLatin1Char('\n')), 5);  // six blocks
    }
    // The last step and cycle unless asked.
    const auto trace = engine::trace_conversion(0.3f, {8, 30});
    EXPECT_TRUE(svg_text(*explain::qt::figure_picture("sar-diagram", trace, {}, true))
                    .contains(QStringLiteral("逐次比較型  ステップ 8 / 8")));
    EXPECT_FALSE(explain::qt::figure_picture("no-such", trace, {}, true));
}

// In predict mode the diagram shows the step the student is asked about with its
// answer kept back, in the picture and in the words; once answered, the next
// step's register holds the answer, and the last step stands decided while the
// cycles are asked.
TEST(BlockDiagramInLesson, PredictModeKeepsTheDecisionBackUntilAnswered) {
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"), {4, 3});
    lesson::LessonPanel* panel = lesson::add_lesson(window);
    panel->start(true);
    explain::qt::BlockDiagramSection* section = window.block_diagram_section();
    EXPECT_FALSE(section->slider()->isVisibleTo(&window));
    const auto trace = *window.trace();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::SarStep& step = trace.steps[static_cast<std::size_t>(i)];
        const auto& asked = std::get<explain::SarDiagram>(section->sar_view()->diagram());
        EXPECT_EQ(asked.step, i + 1);
        EXPECT_FALSE(asked.decision);
        EXPECT_EQ(explain::plain_text(asked.trial_register), code(step.trial_code, 4).toStdString());
        const QString drawn = svg_text(explain::qt::svg_picture(*section->sar_view(), QStringLiteral("t")));
        EXPECT_TRUE(drawn.contains(QStringLiteral("判定?"))) << drawn.toStdString();
        EXPECT_TRUE(drawn.contains(QStringLiteral("判定後：?")));
        EXPECT_FALSE(section->sar_view()->accessibleDescription().contains(QStringLiteral("の判定は")));
        ASSERT_TRUE(panel->answer(step.kept));
    }
    const auto& last = std::get<explain::SarDiagram>(section->sar_view()->diagram());
    EXPECT_EQ(last.step, 4);
    EXPECT_EQ(last.decision, trace.steps.back().kept);
    EXPECT_TRUE(section->sar_view()->accessibleDescription().contains(QStringLiteral("の判定は")));
    EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).cycle, 1);
    ASSERT_TRUE(panel->answer(trace.cycles[0].bit));
    // Cycle 2 from 0.3 - 1: its sum is no value shown anywhere before the answer.
    const auto& cycle = std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram());
    EXPECT_EQ(cycle.cycle, 2);
    EXPECT_FALSE(cycle.bit);
    EXPECT_FALSE(cycle.integrator_after);
    EXPECT_FALSE(cycle.next_feedback);
    EXPECT_FALSE(section->delta_sigma_view()->accessibleDescription().contains(
        QString::fromStdString(explain::exact_decimal(trace.cycles[1].integrator_after))));
    EXPECT_TRUE(svg_text(explain::qt::svg_picture(*section->delta_sigma_view(), QStringLiteral("t")))
                    .contains(QStringLiteral("出力ビット?")));
    panel->stop();
    EXPECT_TRUE(section->slider()->isVisibleTo(&window));
}

TEST(BlockDiagramInLesson, StepModeFollowsNextAndBack) {
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"), {4, 5});
    lesson::LessonPanel* panel = lesson::add_lesson(window);
    panel->start(false);
    explain::qt::BlockDiagramSection* section = window.block_diagram_section();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(panel->next());
    EXPECT_EQ(std::get<explain::SarDiagram>(section->sar_view()->diagram()).step, 4);
    EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).cycle, 2);
    ASSERT_TRUE(panel->back());
    EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).cycle, 1);
    EXPECT_TRUE(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).bit);
}

// Outside a lesson the slider walks the steps, then the cycles; 再生 moves it on.
TEST(BlockDiagramWalk, SliderAndPlayWalkTheStepsThenTheCycles) {
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"), {4, 5});
    explain::qt::BlockDiagramSection* section = window.block_diagram_section();
    QSlider* slider = section->slider();
    EXPECT_EQ(slider->maximum(), 4 + 5 - 1);
    slider->setValue(2);
    EXPECT_EQ(std::get<explain::SarDiagram>(section->sar_view()->diagram()).step, 3);
    slider->setValue(6);
    EXPECT_EQ(std::get<explain::SarDiagram>(section->sar_view()->diagram()).step, 4);
    EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).cycle, 3);
    section->speed_box()->setCurrentIndex(section->speed_box()->count() - 1);  // the fastest
    section->play_button()->click();
    EXPECT_TRUE(section->timer()->isActive());
    EXPECT_EQ(section->play_button()->text(), QStringLiteral("一時停止"));
    // It walks on by itself and stops at the last cycle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !section->timer()->isActive(); }, 5000));
    EXPECT_EQ(slider->value(), 8);
    EXPECT_EQ(std::get<explain::DeltaSigmaDiagram>(section->delta_sigma_view()->diagram()).cycle, 5);
    EXPECT_EQ(section->play_button()->text(), QStringLiteral("再生"));
}

}  // namespace
