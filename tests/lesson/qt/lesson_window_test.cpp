// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QXYSeries>

#include "explain/qt/block_diagram_view.h"
#include "explain/qt/explanation_charts.h"
#include "explain/qt/explanation_window.h"
#include "explain/qt/message_text.h"
#include "forms/qt/user_settings.h"
#include "language/qt/spoken_language.h"
#include "lesson/lesson_state.h"
#include "lesson/qt/lesson_link.h"
#include "lesson/qt/lesson_panel.h"
#include "lesson/qt/lesson_window.h"

namespace {

using explain::qt::ExplanationWindow;
using lesson::LessonPanel;

// Every text the window holds, shown or hidden: what widgets say and what
// assistive technology is told, every cell and header of every table.
QStringList all_texts(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) texts << line->text();
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view == nullptr || view->model() == nullptr) continue;
        const QAbstractItemModel& model = *view->model();
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.data(model.index(row, column)).toString()
                      << model.data(model.index(row, column), Qt::ToolTipRole).toString();
    }
    return texts;
}

// What a screen reader is told of every widget of the window.
QStringList accessible_texts(const QWidget& window) {
    QStringList texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(widget);
        if (object == nullptr) continue;
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            texts << object->text(kind);
    }
    return texts;
}

bool holds(const QStringList& texts, const QString& part) {
    return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); });
}

// The points of every series of that name, an area's bounds included.
QList<QPointF> plotted(const QWidget& window, const QString& series_name) {
    QList<QPointF> points;
    for (const QChartView* view : window.findChildren<QChartView*>())
        for (QAbstractSeries* series : view->chart()->series()) {
            if (series->name() != series_name) continue;
            if (const auto* line = qobject_cast<QXYSeries*>(series)) points += line->points();
            if (const auto* area = qobject_cast<QAreaSeries*>(series); area != nullptr && area->isVisible()) {
                points += area->upperSeries()->points();
                if (area->lowerSeries() != nullptr) points += area->lowerSeries()->points();
            }
        }
    return points;
}

// The largest x plotted for a series of this input's steps (the input's own line
// spans the plot from the start and tells nothing).
double last_plotted_x(const QWidget& window, const QString& series_name) {
    double last = -1;
    for (const QPointF& point : plotted(window, series_name)) last = std::max(last, point.x());
    return last;
}

int plotted_points(const QWidget& window, const QString& series_name) {
    return static_cast<int>(plotted(window, series_name).size());
}

// Shown and active, so that its keys reach it.
void show_active(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString stream_text(const engine::ConversionTrace& trace) {
    QString stream;
    for (const engine::Cycle& cycle : trace.cycles) stream += cycle.bit ? '1' : '0';
    return stream;
}

// Before each decision is reached nothing of it shows anywhere: not the final
// code, not the stream, no table row, no plotted point, no marker. Inputs whose
// final code is odd, so that no earlier trial code reads the same.
TEST(LessonWindow, NothingShowsBeforeItsTurn) {
    const struct {
        const char* text;
        engine::ConverterSettings settings;
    } cases[] = {{"0.1", {}}, {"0.72", {5, 12}}, {"-0.3", {3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExplanationWindow window(QString::fromLatin1(c.text), c.settings);
        LessonPanel* panel = lesson::add_lesson(window);
        panel->asked_cycles_box()->setValue(c.settings.cycles);
        panel->start(false);
        const engine::ConversionTrace& trace = *window.trace();
        const int bits = trace.settings.bits;
        QString code;
        for (int cell = bits - 1; cell >= 0; --cell)
            code += ((trace.final_code >> cell) & 1U) != 0 ? '1' : '0';
        ASSERT_TRUE(trace.final_code % 2 == 1 || trace.final_code == 0) << "choose an odd code";
        const QString stream = stream_text(trace);
        const int total = bits + trace.settings.cycles;
        for (int shown = 0; shown <= total; ++shown) {
            SCOPED_TRACE(shown);
            const QStringList texts = all_texts(window);
            const int comparisons = std::min(shown, bits);
            const int cycles = std::max(0, shown - bits);
            if (trace.final_code != 0) {
                EXPECT_EQ(holds(texts, code), comparisons == bits);
            }
            // A stream of one digit only (a negative input) could be any run of zeros.
            if (stream.contains('0') && stream.contains('1')) {
                EXPECT_EQ(holds(texts, stream), shown == total);
            }
            EXPECT_EQ(window.sar_section()->table_view()->model()->rowCount(), comparisons);
            EXPECT_EQ(window.delta_sigma_section()->table_view()->model()->rowCount(), cycles);
            EXPECT_EQ(window.comparison_section()->isVisibleTo(&window), shown == total);
            EXPECT_LE(last_plotted_x(window, explain::qt::kThresholdSeries), comparisons);
            EXPECT_LE(last_plotted_x(window, explain::qt::kIntegratorSeries), cycles);
            EXPECT_LE(last_plotted_x(window, explain::qt::kBitSeries), cycles);
            EXPECT_LE(last_plotted_x(window, explain::qt::kAverageSeries), cycles);
            if (shown < total) {
                EXPECT_EQ(plotted_points(window, explain::qt::kInputMarkerSeries), 0);
                EXPECT_EQ(plotted_points(window, explain::qt::kFinalIntervalSeries), 0);
            }
            if (shown < total) {
                ASSERT_TRUE(panel->next());
            }
        }
        EXPECT_GT(plotted_points(window, explain::qt::kInputMarkerSeries), 0);
    }
}

// 「しきい値も自分で求める」: the student works the threshold out from the trial code
// and types it. Until it is typed nothing of the window, shown or told to a screen
// reader, holds the threshold of the step asked (0.3's step 3: 0.375, 96/256 of the
// full scale), the block diagram's DAC included; its verdict brings it everywhere,
// and the bit is asked with it. The usual level gives it in the question and the
// diagram at once.
TEST(LessonWindow, TheHarderLevelAsksTheThresholdBeforeTheBit) {
    for (const bool harder : {false, true}) {
        SCOPED_TRACE(harder);
        ExplanationWindow window(QStringLiteral("0.3"));
        LessonPanel* panel = lesson::add_lesson(window);
        window.show();
        panel->start(true);
        auto* level = panel->findChild<QCheckBox*>(QStringLiteral("lesson_threshold_mode"));
        ASSERT_TRUE(level->isEnabled()) << "offered in predict mode";
        if (harder) level->click();
        for (const char* threshold : {"1/2", "0.25"}) {
            EXPECT_EQ(panel->answer_threshold(QString::fromLatin1(threshold)), harder);
            ASSERT_TRUE(panel->answer(threshold[0] == '0'));
        }
        const explain::qt::BlockDiagramView& diagram = *window.block_diagram_section()->sar_view();
        const auto& asked = std::get<explain::SarDiagram>(diagram.diagram());
        ASSERT_EQ(asked.step, 3);
        ASSERT_FALSE(asked.decision.has_value());
        const auto question = panel->findChild<QLabel*>(QStringLiteral("lesson_question"));
        ASSERT_TRUE(question->text().contains(QStringLiteral("01100000"))) << "the trial code is asked about";
        auto* box = panel->findChild<QLineEdit*>(QStringLiteral("lesson_threshold"));
        EXPECT_EQ(box->isVisible(), harder);

        // 次へ, and a bit at the harder level, say the question again: still without the threshold.
        EXPECT_FALSE(panel->next());
        if (harder) EXPECT_FALSE(panel->answer(false));
        const QStringList before = all_texts(window) + accessible_texts(window);
        EXPECT_EQ(holds(before, QStringLiteral("0.375")), !harder);
        EXPECT_EQ(question->text().contains(QStringLiteral("0.375")), !harder)
            << question->text().toStdString();
        EXPECT_EQ(diagram.text_alternative().contains(QStringLiteral("0.375")), !harder);
        EXPECT_EQ(asked.threshold.has_value(), !harder) << "the DAC's value on the picture";
        EXPECT_EQ(holds(before, QStringLiteral("96/256")), !harder);
        EXPECT_EQ(diagram.text_alternative().contains(QStringLiteral("96/256")), !harder);
        if (!harder) continue;

        // Typed into the box and Enter: marked, and the bit asked with the threshold.
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("3/8"));
        QTest::keyClick(box, Qt::Key_Return);
        const auto* sentence = panel->findChild<QLabel*>(QStringLiteral("lesson_sentence"));
        EXPECT_TRUE(
            sentence->text().startsWith(QStringLiteral("○ 正解 (あなたの答え 3/8、しきい値 96/256 = 0.375)")))
            << sentence->text().toStdString();
        EXPECT_TRUE(question->text().contains(QStringLiteral("0.375"))) << question->text().toStdString();
        EXPECT_TRUE(std::get<explain::SarDiagram>(diagram.diagram()).threshold.has_value());
        EXPECT_FALSE(box->isVisible());
        EXPECT_NE(QApplication::focusWidget(), box) << "the keys 1 and 0 answer the bit next";
        ASSERT_TRUE(panel->answer(false));
        // Step 4 (0.3125, 80/256) is asked as step 3 was.
        const auto& next = std::get<explain::SarDiagram>(diagram.diagram());
        ASSERT_EQ(next.step, 4);
        EXPECT_FALSE(next.threshold.has_value());
        EXPECT_FALSE(holds(all_texts(window) + accessible_texts(window), QStringLiteral("0.3125")));
        const QAbstractItemModel& table = *window.sar_section()->table_view()->model();
        QStringList row3;
        for (int row = 0; row < table.rowCount(); ++row) {
            if (table.data(table.index(row, 0)).toString() != QStringLiteral("3")) continue;
            for (int column = 0; column < table.columnCount(); ++column)
                row3 << table.data(table.index(row, column), Qt::ToolTipRole).toString()
                     << table.data(table.index(row, column)).toString();
        }
        EXPECT_TRUE(holds(row3, QStringLiteral("0.375")));
        EXPECT_TRUE(holds(row3, QStringLiteral("96/256")));
    }
}

// In a window narrower or lower than the tables, or zoomed, the row just decided
// shows its bit, the answer the student compares theirs with: the table scrolls to
// the row and the window's scrolling part moves across to the column and down to
// the row. Each case leaves the bit out of sight without it. The column is found
// by its header.
TEST(LessonWindow, TheDecidedBitIsScrolledIntoView) {
    const struct {
        int width;
        int zoom;
        int decisions;  // made before looking
        const char* header;
    } cases[] = {{800, 200, 8, "ビット"},
                 {1000, 150, 8 + 5, "出力ビット"},
                 {1366, 200, 8 + 30, "出力ビット"},
                 {1920, 100, 8 + 30, "出力ビット"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.zoom << " " << c.decisions);
        ExplanationWindow window(QStringLiteral("0.3"));
        LessonPanel* panel = lesson::add_lesson(window);
        window.set_zoom(c.zoom);
        window.resize(c.width, 768);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        panel->asked_cycles_box()->setValue(30);
        panel->start(false);
        for (int i = 0; i < c.decisions; ++i) ASSERT_TRUE(panel->next());
        const bool cycle = c.decisions > 8;
        QTableView& view = *(cycle ? window.delta_sigma_section() : window.sar_section())->table_view();
        const QAbstractItemModel& model = *view.model();
        int column = -1;
        for (int i = 0; i < model.columnCount(); ++i)
            if (model.headerData(i, Qt::Horizontal).toString() == QString::fromUtf8(c.header)) column = i;
        ASSERT_GE(column, 0);
        const QRect cell =
            view.visualRect(model.index(cycle ? c.decisions - 8 - 1 : c.decisions - 1, column));
        EXPECT_TRUE(view.viewport()->rect().contains(cell)) << "inside the table";
        // Across, inside the part of the window that scrolls.
        const QScrollArea* area = nullptr;
        for (const QScrollArea* part : window.findChildren<QScrollArea*>())
            if (part->isAncestorOf(&view)) area = part;
        ASSERT_NE(area, nullptr);
        const QPoint corner = view.viewport()->mapTo(area->viewport(), cell.topLeft());
        EXPECT_GE(corner.x(), 0);
        EXPECT_LE(corner.x() + cell.width(), area->viewport()->width())
            << "the cell ends at " << corner.x() + cell.width() << " of " << area->viewport()->width();
        EXPECT_GE(corner.y(), 0);
        EXPECT_LE(corner.y() + cell.height(), area->viewport()->height())
            << "the cell ends at " << corner.y() + cell.height() << " of " << area->viewport()->height();
    }
}

// Mid-lesson a text counts once complete, and then as a new lesson offered in the
// panel: the box keeps every key typed, nothing pops up, and the lesson goes on
// on its own conversion until the user chooses. Declined, the lesson's text and
// settings come back; taken, the new lesson starts.
TEST(LessonWindow, ANewTextOrSettingMidLessonIsOfferedInTheWindow) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    show_active(window);
    panel->start(true);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(panel->answer(true));

    QLineEdit& box = *window.input_box();
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("0.7"));
    EXPECT_EQ(box.text(), "0.7");
    EXPECT_FALSE(panel->offering()) << "not before the text is complete";
    EXPECT_EQ(window.trace()->input_voltage, 0.3f);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), "0.7");
    EXPECT_TRUE(panel->offering());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window.trace()->input_voltage, 0.3f);
    EXPECT_EQ(panel->lesson()->shown(), 3);
    ASSERT_TRUE(window.reveal().has_value());
    EXPECT_EQ(window.reveal()->sar_steps, 3);
    panel->decline_offer();
    EXPECT_EQ(box.text(), "0.3") << "declined: the lesson's text comes back";
    EXPECT_EQ(panel->lesson()->shown(), 3);

    window.bits_box()->setValue(4);
    EXPECT_TRUE(panel->offering());
    EXPECT_EQ(window.trace()->settings.bits, 8);
    panel->take_offer();
    ASSERT_NE(panel->lesson(), nullptr);
    EXPECT_EQ(window.trace()->settings.bits, 4);
    EXPECT_EQ(panel->lesson()->shown(), 0);
    EXPECT_EQ(panel->lesson()->total(), 4 + lesson::kDefaultAskedCycles);
    EXPECT_TRUE(panel->lesson()->predicting());
    EXPECT_EQ(window.reveal()->sar_steps, 0);

    // Nothing answered yet: a new text starts the new lesson at once.
    window.set_input_text(QStringLiteral("0.4"));
    EXPECT_FALSE(panel->offering());
    EXPECT_EQ(panel->lesson()->plan().trace.input_voltage, 0.4f);
}

// A text typed but not completed when the lesson ends leaves the lesson's end in
// sight; it counts once completed.
TEST(LessonWindow, AnUncompletedTextWaitsPastTheLessonsEnd) {
    ExplanationWindow window(QStringLiteral("0.3"), {1, 1});
    LessonPanel* panel = lesson::add_lesson(window);
    show_active(window);
    panel->start(true);
    ASSERT_TRUE(panel->answer(false));
    QLineEdit& box = *window.input_box();
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("0.7"));
    ASSERT_TRUE(panel->answer(true));
    ASSERT_TRUE(panel->lesson()->finished());
    EXPECT_EQ(window.trace()->input_voltage, 0.3f) << "the end of the lesson stays";
    EXPECT_FALSE(panel->findChild<QLabel*>(QStringLiteral("lesson_summary"))->text().isEmpty());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(window.trace()->input_voltage, 0.7f);
    EXPECT_EQ(panel->lesson()->plan().trace.input_voltage, 0.7f);
    EXPECT_EQ(panel->lesson()->shown(), 0);
}

// While a lesson runs, the window's stream starts from reset, as the lesson's does;
// 「メインウィンドウと同じ始め方」 gives the main window's start, and with no lesson the
// window explains the main window's press. 0.7's code 10110011 ends in 1.
TEST(LessonWindow, TheLessonsStreamStartsFromReset) {
    ExplanationWindow window(QStringLiteral("0.7"));
    LessonPanel* panel = lesson::add_lesson(window);
    const auto first_integrator = [&] { return window.trace()->cycles.at(0).integrator_after; };
    EXPECT_EQ(first_integrator(), 1.70000005f) << "no lesson: the main window's stream";
    panel->start(true);
    EXPECT_EQ(window.trace()->stream_start, engine::StreamStart::reset);
    EXPECT_EQ(first_integrator(), 0.699999988f);
    EXPECT_EQ(panel->lesson()->plan().trace.stream_start, engine::StreamStart::reset);
    const QAbstractItemModel& cycles = *window.delta_sigma_section()->table_view()->model();
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(panel->answer(panel->lesson()->plan().steps[static_cast<std::size_t>(i)].bit));
    const QString question = panel->findChild<QLabel*>(QStringLiteral("lesson_question"))->text();
    EXPECT_TRUE(question.contains(QStringLiteral("リセット"))) << question.toStdString();
    ASSERT_TRUE(panel->answer(true));
    EXPECT_TRUE(panel->findChild<QLabel*>(QStringLiteral("lesson_sentence"))->text().startsWith("○ 正解"));
    EXPECT_TRUE(cycles.data(cycles.index(0, 1)).toString().contains(QStringLiteral("リセット")))
        << cycles.data(cycles.index(0, 1)).toString().toStdString();

    panel->last_bit_start_box()->click();
    ASSERT_TRUE(panel->offering());
    panel->take_offer();
    EXPECT_EQ(window.trace()->stream_start, engine::StreamStart::last_bit);
    EXPECT_EQ(first_integrator(), 1.70000005f);
    EXPECT_EQ(panel->lesson()->plan().trace.stream_start, engine::StreamStart::last_bit);
    panel->last_bit_start_box()->click();
    EXPECT_EQ(window.trace()->stream_start, engine::StreamStart::reset) << "nothing answered: at once";
    panel->stop();
    EXPECT_EQ(window.trace()->stream_start, engine::StreamStart::last_bit);
    EXPECT_EQ(first_integrator(), 1.70000005f);
}

// 1, 0 and Enter answer wherever the focus is in the window: a section's text, a
// table; a text box keeps them for itself.
TEST(LessonWindow, TheKeysAnswerFromAnywhereButATextBox) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    show_active(window);
    panel->start(true);
    QWidget* introduction = window.delta_sigma_section()->introduction_label();
    QTest::mouseClick(introduction, Qt::LeftButton, {}, QPoint(5, 5));
    introduction->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), introduction);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    EXPECT_EQ(panel->lesson()->shown(), 1) << "a section's text";
    window.sar_section()->table_view()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(panel->lesson()->shown(), 2) << "a table";
    ASSERT_TRUE(panel->back());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(panel->lesson()->shown(), 2) << "Enter for 次へ";

    window.input_box()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    EXPECT_EQ(window.input_text(), "0.31");
    EXPECT_EQ(panel->lesson()->shown(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(panel->lesson()->shown(), 2) << "Enter completes the text";
    EXPECT_TRUE(panel->offering());
}

// Opened on a typo, the lesson waits and shows nothing; the first text that reads
// as a number starts it at step 1, every later step hidden.
TEST(LessonWindow, ALessonOpenedOnATypoStartsOnceTheTextReadsAsANumber) {
    for (const bool predict : {false, true}) {
        SCOPED_TRACE(predict);
        ExplanationWindow window(QStringLiteral("0.3x"));
        LessonPanel* panel = lesson::add_lesson(window);
        panel->start(predict);
        ASSERT_FALSE(window.trace().has_value());
        EXPECT_EQ(panel->lesson(), nullptr);
        EXPECT_TRUE(panel->wanted());
        EXPECT_FALSE(window.refusal_label()->text().contains(QStringLiteral("最後に変換できた値")));
        const auto* sentence = panel->findChild<QLabel*>(QStringLiteral("lesson_sentence"));
        EXPECT_EQ(sentence->text(), explain::qt::message_text(lesson::waiting_text()));

        window.input_box()->clear();
        QTest::keyClicks(window.input_box(), QStringLiteral("0.3"));
        ASSERT_TRUE(window.trace().has_value());
        EXPECT_FALSE(window.showing_refusal());
        ASSERT_NE(panel->lesson(), nullptr);
        EXPECT_EQ(panel->lesson()->predicting(), predict);
        EXPECT_EQ(panel->lesson()->plan().trace.input_voltage, 0.3f);
        EXPECT_EQ(panel->lesson()->shown(), 0);
        EXPECT_EQ(window.sar_section()->table_view()->model()->rowCount(), 0);
        EXPECT_EQ(window.delta_sigma_section()->table_view()->model()->rowCount(), 0);
        EXPECT_FALSE(window.comparison_section()->isVisibleTo(&window));
        EXPECT_FALSE(holds(all_texts(window), stream_text(*window.trace())));
        EXPECT_EQ(sentence->text(), explain::qt::message_text(panel->lesson()->guidance_text()));
        if (predict) {
            ASSERT_TRUE(panel->answer(false));
        } else {
            ASSERT_TRUE(panel->next());
        }
        EXPECT_EQ(window.sar_section()->table_view()->model()->rowCount(), 1);
    }
}

// Back at the start of a predict lesson, the first answer stands: the panel says to
// go on with 次へ, where before the answer it said to press 1 or 0.
TEST(LessonWindow, BackAtTheStartThePanelSaysWhatToPress) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    panel->start(true);
    const auto* sentence = panel->findChild<QLabel*>(QStringLiteral("lesson_sentence"));
    EXPECT_TRUE(sentence->text().contains(QStringLiteral("キー 1、0"))) << sentence->text().toStdString();
    ASSERT_TRUE(panel->answer(false));
    ASSERT_TRUE(panel->back());
    EXPECT_TRUE(sentence->text().contains(QStringLiteral("キー →"))) << sentence->text().toStdString();
    ASSERT_TRUE(panel->next());
    EXPECT_EQ(panel->lesson()->shown(), 1);
}

TEST(LessonWindow, WithoutALessonTheWindowShowsEverything) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    EXPECT_FALSE(window.reveal().has_value());
    panel->start(false);
    ASSERT_TRUE(panel->next());
    EXPECT_EQ(window.reveal()->sar_steps, 1);
    EXPECT_EQ(window.reveal()->current, explain::qt::Reveal::Current::sar_step);
    panel->stop();
    EXPECT_FALSE(window.reveal().has_value());
    EXPECT_EQ(window.delta_sigma_section()->table_view()->model()->rowCount(), 30);
}

TEST(LessonWindow, TabReachesTheLessonWhereItStands) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    panel->start(true);
    window.show();
    std::vector<QWidget*> reached;
    QWidget* widget = window.worksheet_button()->nextInFocusChain();
    // The panel and its controls, the cycles asked and the start among them, then the first table.
    while (widget != window.sar_section()->table_view() && widget != window.worksheet_button()) {
        if (widget->isVisible() && (widget->focusPolicy() & Qt::TabFocus) != 0) reached.push_back(widget);
        widget = widget->nextInFocusChain();
    }
    ASSERT_EQ(widget, window.sar_section()->table_view());
    ASSERT_GE(reached.size(), 10u);
    EXPECT_EQ(reached[0], panel);
    for (std::size_t i = 1; i < reached.size(); ++i) EXPECT_TRUE(panel->isAncestorOf(reached[i])) << i;
    const auto reaches = [&](const QWidget* control) {
        return std::any_of(reached.begin(), reached.end(),
                           [&](const QWidget* w) { return w == control || control->isAncestorOf(w); });
    };
    EXPECT_TRUE(reaches(panel->asked_cycles_box()));
    EXPECT_TRUE(reaches(panel->last_bit_start_box()));
}

TEST(LessonWindow, TheLessonHoldsTheFocusSoTheKeysAnswer) {
    ExplanationWindow window(QStringLiteral("0.3"));
    LessonPanel* panel = lesson::add_lesson(window);
    panel->start(true);
    panel->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(QApplication::focusWidget(), panel);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(panel->lesson()->shown(), 1);
    EXPECT_EQ(panel->lesson()->correct(), 2);
    EXPECT_EQ(window.input_text(), "0.3");
}

// The teacher's choices for the lesson, the cycles asked and the stream's start, are
// kept in the user's settings as the zoom is, and the next window opens with them.
TEST(LessonWindow, TheCyclesAskedAndTheStartAreRemembered) {
    forms::user_settings()->clear();
    const auto panel_of = [](const lesson::LessonWindow& shown) {
        return shown.window().findChild<LessonPanel*>();
    };
    {
        const lesson::LessonWindow first("0.7", {}, lesson::LessonStart::predicting);
        LessonPanel* panel = panel_of(first);
        EXPECT_EQ(panel->asked_cycles_box()->value(), lesson::kDefaultAskedCycles);
        EXPECT_FALSE(panel->last_bit_start_box()->isChecked());
        EXPECT_EQ(first.window().trace()->stream_start, engine::StreamStart::reset);
        panel->asked_cycles_box()->setValue(12);
        panel->last_bit_start_box()->click();
    }
    const lesson::LessonWindow second("0.7", {}, lesson::LessonStart::predicting);
    LessonPanel* panel = panel_of(second);
    EXPECT_EQ(panel->asked_cycles_box()->value(), 12);
    EXPECT_TRUE(panel->last_bit_start_box()->isChecked());
    ASSERT_NE(panel->lesson(), nullptr);
    EXPECT_EQ(panel->lesson()->total(), 8 + 12);
    EXPECT_EQ(second.window().trace()->stream_start, engine::StreamStart::last_bit);
}

// The window as --explain and --lesson open it: on its text and settings, the
// lesson off, stepping or predicting as asked, and a lesson under way holding the
// focus.
TEST(LessonWindow, OpensOnItsTextAndSettingsWithTheLessonAsAsked) {
    using lesson::LessonStart;
    const struct {
        LessonStart start;
        bool under_way;
        bool predicting;
    } cases[] = {
        {LessonStart::on_request, false, false},
        {LessonStart::stepping, true, false},
        {LessonStart::predicting, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        std::optional<engine::ConversionTrace> seen;
        bool under_way = false;
        bool predicting = false;
        bool focused = false;
        const int status =
            lesson::run_lesson_window("1e-45", {12, 100}, c.start, [&](ExplanationWindow& window) {
                QTimer::singleShot(0, &window, [&] {
                    seen = window.trace();
                    const auto* panel = window.findChild<LessonPanel*>();
                    under_way = panel != nullptr && panel->lesson() != nullptr;
                    predicting = under_way && panel->lesson()->predicting();
                    focused = panel != nullptr && window.focusWidget() == panel;
                    window.close();
                });
            });
        EXPECT_EQ(status, 0);
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->input_voltage, 1e-45f);
        EXPECT_EQ(seen->settings, (engine::ConverterSettings{12, 100}));
        EXPECT_EQ(under_way, c.under_way);
        EXPECT_EQ(predicting, c.predicting);
        EXPECT_EQ(focused, c.under_way);
    }
}

}  // namespace
