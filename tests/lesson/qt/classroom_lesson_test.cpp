// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson with 授業用表示 for the run, as --classroom opens it: what a student
// reads in each question has at most four decimals, save a threshold that needs
// more to differ from the input; 正確な値 gives the long digits back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QXYSeries>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/converter_settings.h"
#include "explain/decimal_text.h"
#include "explain/qt/explanation_window.h"
#include "forms/qt/classroom_display.h"
#include "lesson/lesson_state.h"
#include "lesson/qt/lesson_panel.h"
#include "lesson/qt/lesson_window.h"

namespace {

// printf's rounding of the exact binary value, apart from the program's own.
std::string fixed(double value, int decimals) {
    char text[256];
    // snprintf stops at the end of the array and always terminates the text, so an overlong number
    // would be cut, not written past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

struct Case {
    const char* text;
    engine::ConverterSettings settings;
    bool has_long_threshold;  // one at least needs more than four decimals
};

TEST(ClassroomLesson, NoNumberOfAQuestionHasMoreThanFourDecimalsSaveAThresholdThatNeedsThem) {
    // Called before the window is made, so that the window opens with its classroom box ticked, as
    // asserted below.
    forms::show_classroom_for_run();
    // 0.3 at 16 bits: 19661/65536 reads 0.300003 beside 0.3000.
    for (const Case& c :
         {Case{"0.3", {16, 30}, true}, Case{"0.3", {8, 30}, false}, Case{"-0.25", {8, 30}, false},
          Case{"0.99999", {16, 64}, true}, Case{"1e-45", {8, 30}, false}}) {
        SCOPED_TRACE(c.text);
        const lesson::LessonWindow shown(c.text, c.settings, lesson::LessonStart::predicting);
        explain::qt::ExplanationWindow& window = shown.window();
        ASSERT_TRUE(window.classroom_box()->isChecked());
        auto* panel = window.findChild<lesson::LessonPanel*>();
        const auto* question = panel->findChild<QLabel*>("lesson_question");
        // This reference is read all through the loop that answers the questions, so it relies on
        // answers leaving the lesson and its plan in place.
        const lesson::LessonPlan& plan = panel->lesson()->plan();
        const double input = plan.trace.input_voltage;
        // The first group holds only the digits after the point; its length is the number of
        // decimals shown.
        static const QRegularExpression kDecimal(QStringLiteral("-?\\d+\\.(\\d+)"));
        int long_thresholds = 0;
        int needing_more = 0;  // thresholds that four decimals do not tell from the input
        for (const engine::SarStep& sar : plan.trace.steps) {
            // The trial code divided by 2 to the power of bits; ldexp only shifts the exponent, so
            // the value is exact.
            const double threshold = std::ldexp(sar.trial_code, -c.settings.bits);
            // A threshold equal to the input is left out, since no number of decimals could tell
            // the two apart.
            if (threshold != input && fixed(threshold, 4) == fixed(input, 4)) ++needing_more;
        }
        // The label always shows the question of this step, because the answer at the end of each
        // round moves the panel on by one.
        for (const lesson::LessonStep& step : plan.steps) {
            const QString text = question->text();
            ASSERT_FALSE(text.isEmpty());
            for (const QRegularExpressionMatch& number : kDecimal.globalMatch(text)) {
                const auto decimals = static_cast<int>(number.capturedLength(1));
                if (decimals <= 4) continue;
                // Only a comparison has a threshold, so a longer number in a cycle's question is a
                // failure.
                ASSERT_EQ(step.kind, lesson::LessonStep::Kind::comparison) << text.toStdString();
                // Step numbers count from 1 and the trace's steps from 0.
                const std::uint32_t code =
                    plan.trace.steps.at(static_cast<std::size_t>(step.number - 1)).trial_code;
                const double threshold = std::ldexp(code, -c.settings.bits);
                EXPECT_EQ(number.captured(0).toStdString(), fixed(threshold, decimals)) << text.toStdString();
                EXPECT_NE(fixed(threshold, decimals), fixed(input, decimals)) << text.toStdString();
                // Together with the check above this fixes the shortest length that works. For
                // 19661/65536 five decimals give 0.30000 on both sides, and six give 0.300003
                // against 0.300000.
                EXPECT_EQ(fixed(threshold, decimals - 1), fixed(input, decimals - 1))
                    << "one decimal fewer would not tell it from the input: " << text.toStdString();
                ++long_thresholds;
            }
            panel->answer(step.bit);
        }
        // The loop shows that no number is longer than it needs to be; equal counts show that no
        // threshold that needs more digits was left short.
        EXPECT_EQ(long_thresholds, needing_more);
        // Keeps the cases meaningful: a case marked true must really bring a long threshold, and
        // the others none.
        EXPECT_EQ(long_thresholds > 0, c.has_long_threshold);
    }
}

TEST(ClassroomLesson, TheExactDigitsAreOneClickAway) {
    forms::show_classroom_for_run();
    const lesson::LessonWindow shown("0.3", {8, 30}, lesson::LessonStart::predicting);
    explain::qt::ExplanationWindow& window = shown.window();
    const auto* question = window.findChild<QLabel*>("lesson_question");
    EXPECT_TRUE(question->text().contains(QStringLiteral("入力 0.3000 ≥"))) << question->text().toStdString();
    window.all_digits_box()->click();
    EXPECT_TRUE(question->text().contains(QString::fromStdString("入力 " + explain::short_decimal(0.3F))))
        << question->text().toStdString();
    // The exact digits go off first, so that unticking the classroom box alone has to bring the
    // usual digits back.
    window.all_digits_box()->click();
    window.classroom_box()->click();
    // The space after the number matters: the usual 0.3000000119… also begins with 0.3000, but a
    // further digit follows there.
    EXPECT_FALSE(question->text().contains(QStringLiteral("0.3000 "))) << question->text().toStdString();
}

}  // namespace

namespace {

// The text of every shown word of the window at least 20 pixels tall at 100 %, and every
// line of its plots at least 3 pixels wide.
TEST(ClassroomLesson, EveryTextIsTwentyPixelsTallAndEveryLineThreeWide) {
    forms::show_classroom_for_run();
    // With the lesson off nothing is held back, so the tables and plots are filled and can be
    // measured.
    const lesson::LessonWindow shown("0.3", {8, 30}, lesson::LessonStart::on_request);
    explain::qt::ExplanationWindow& window = shown.window();
    ASSERT_EQ(window.zoom(), 100);
    int texts = 0;
    // findChildren goes through the whole tree, widgets that are not visible included.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool words = qobject_cast<const QLabel*>(widget) != nullptr ||
                           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                           qobject_cast<const QHeaderView*>(widget) != nullptr ||
                           qobject_cast<const QAbstractItemView*>(widget) != nullptr;
        if (!words) continue;
        ++texts;
        // QFontInfo describes the font really in use, in pixels, even where the size was set in
        // points.
        EXPECT_GE(QFontInfo(widget->font()).pixelSize(), 20)
            << widget->metaObject()->className() << " in "
            << widget->parentWidget()->metaObject()->className();
    }
    // A loop that found no text would pass without checking anything; the count of lines below
    // guards the plots in the same way.
    EXPECT_GT(texts, 30);
    int lines = 0;
    for (const QChartView* view : window.findChildren<QChartView*>()) {
        for (const QAbstractSeries* series : view->chart()->series()) {
            const auto* line = qobject_cast<const QXYSeries*>(series);
            // Series that are not point series, such as areas, give a null cast, and a series
            // without a pen draws no line to measure.
            if (line == nullptr || line->pen().style() == Qt::NoPen) continue;
            ++lines;
            EXPECT_GE(line->pen().widthF(), 3.0) << series->objectName().toStdString();
        }
    }
    EXPECT_GT(lines, 5);
    // Off again, the window is as it was made.
    window.classroom_box()->click();
    EXPECT_LT(QFontInfo(window.input_box()->font()).pixelSize(), 20);
}

}  // namespace
