// SPDX-License-Identifier: GPL-3.0-or-later
// The windows beside Form1 in English: not one Japanese character in anything they
// show or tell a screen reader, in each state a class sees.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/conversion_trace.h"
#include "explain/qt/explanation_window.h"
#include "explain/qt/figure_command.h"
#include "language/qt/spoken_language.h"
#include "lesson/qt/lesson_link.h"
#include "lesson/qt/lesson_panel.h"
#include "oversampling/qt/signal_window.h"
#include "support/widget_texts.h"

namespace {

class InEnglish : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(language::speak("en", QStringLiteral(KELVASTO_CATALOGUE_DIR))) << KELVASTO_CATALOGUE_DIR;
    }
    void TearDown() override { language::speak("ja"); }
};

// The language choice is the one place meant for both: its label is the same in
// every language, and each language is named in its own.
bool of_the_language_choice(const QString& text) {
    return text.startsWith(QStringLiteral("言語 / Language")) || text == QStringLiteral("日本語");
}

// Every Japanese text of the window, named with the state it was found in.
void expect_english(const QWidget& window, const std::string& state) {
    ASSERT_FALSE(window.windowTitle().isEmpty()) << state;
    for (const QString& text : kelvasto_test::widget_texts(window)) {
        if (of_the_language_choice(text)) continue;
        EXPECT_FALSE(kelvasto_test::holds_japanese(text)) << state << ": " << text.toStdString();
    }
}

TEST_F(InEnglish, TheExplanationWindowAndItsLessonSayNothingInJapanese) {
    for (const bool predict : {false, true}) {
        explain::qt::ExplanationWindow window(QStringLiteral("0.3"));
        lesson::LessonPanel* panel = lesson::add_lesson(window);
        window.show();
        expect_english(window, "解説 before a lesson");
        panel->start(predict);
        expect_english(window, predict ? "a predicted lesson, first question" : "a lesson, first step");
        if (predict) {
            ASSERT_TRUE(panel->answer(true));  // wrong for 0.3: a verdict of its own
            expect_english(window, "after a wrong answer");
        }
        while (panel->next()) {
        }
        expect_english(window, "at the lesson's end");
        window.set_input_text(QStringLiteral("abc"));
        expect_english(window, "a text that is no number");
    }
}

TEST_F(InEnglish, TheSignalWindowSaysNothingInJapanese) {
    const struct {
        const char* state;
        engine::SignalShape shape;
        double offset;
        int order;
    } cases[] = {
        {"a sine, first order", engine::SignalShape::sine, 0.5, 1},
        {"a triangle, second order", engine::SignalShape::triangle, 0.5, 2},
        {"an idle tone at 0.4", engine::SignalShape::constant, 0.4, 1},
        {"an overloaded second order", engine::SignalShape::constant, 1.2, 2},
        {"a step", engine::SignalShape::step, 0.5, 1},
    };
    for (const auto& c : cases) {
        oversampling::SignalChoice choice;
        choice.signal.shape = c.shape;
        choice.signal.offset = c.offset;
        choice.signal.order = c.order;
        choice.signal.cycles = 4096;
        oversampling::SignalWindow window(choice);
        window.show();
        expect_english(window, c.state);
    }
}

// Every figure as a slide takes it: its titles, axes, legends and the block
// diagrams' values, at a step and cycle in the middle and at the end.
TEST_F(InEnglish, EveryFigureSaysNothingInJapanese) {
    const engine::ConversionTrace trace = engine::trace_conversion(0.3F);
    for (const explain::qt::FigurePlace place :
         {explain::qt::FigurePlace{3, std::nullopt}, explain::qt::FigurePlace{std::nullopt, 12},
          explain::qt::FigurePlace{}}) {
        for (const explain::qt::FigureName& figure : explain::qt::figure_names()) {
            const auto svg = explain::qt::figure_picture(figure.name, trace, place, true);
            ASSERT_TRUE(svg.has_value()) << figure.name;
            EXPECT_TRUE(svg->contains("<text")) << figure.name;
            EXPECT_FALSE(kelvasto_test::holds_japanese(QString::fromUtf8(*svg))) << figure.name;
        }
    }
}

}  // namespace
