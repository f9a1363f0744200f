// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation's content in English: every text the window, the lesson, the
// plots, the block diagrams and the documents build for a conversion, rendered
// through the English catalogue, carries the same numbers as the Japanese one, digit
// for digit and in the same order, and no Japanese character.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"
#include "explain/block_diagram_content.h"
#include "explain/chart_captions.h"
#include "explain/explanation_tables.h"
#include "explain/qt/message_text.h"
#include "explain/resolution_content.h"
#include "explain/result_lines.h"
#include "explain/section_texts.h"
#include "explain/zoom_captions.h"
#include "handout/document_parts.h"
#include "handout/reading_tables.h"
#include "handout/worksheet_content.h"
#include "language/qt/spoken_language.h"
#include "lesson/lesson_plan.h"
#include "lesson/lesson_state.h"

namespace {

using explain::Message;

void add(std::vector<Message>& to, const std::vector<Message>& messages) {
    to.insert(to.end(), messages.begin(), messages.end());
}

void add_table(std::vector<Message>& to, const explain::Table& table) {
    add(to, table.headers);
    for (const std::vector<Message>& row : table.rows) add(to, row);
}

void add_captions(std::vector<Message>& to, const explain::ChartCaptions& captions) {
    add(to, {captions.title, captions.x_axis, captions.y_axis});
}

// A lesson in predict mode answered alternately wrong and right, with what it says
// before, during and after, and the same lesson only watched to its end.
void add_lesson(std::vector<Message>& to, const engine::ConversionTrace& trace) {
    lesson::LessonState predicting(lesson::make_lesson_plan(trace, trace.settings.cycles), true);
    to.push_back(predicting.guidance_text());
    for (int i = 0; predicting.awaiting_answer(); ++i) {
        to.push_back(predicting.question_text());
        const bool bit = predicting.plan().steps[static_cast<std::size_t>(predicting.shown())].bit;
        predicting.answer(i % 2 == 0 ? !bit : bit);
        add(to, {predicting.current_text(), predicting.score_text()});
    }
    to.push_back(predicting.summary_text());

    lesson::LessonState watching(lesson::make_lesson_plan(trace, trace.settings.cycles), false);
    to.push_back(watching.guidance_text());
    while (watching.next()) to.push_back(watching.current_text());
    add(to, {watching.summary_text(), lesson::waiting_text()});

    lesson::LessonState all_right(lesson::make_lesson_plan(trace, trace.settings.cycles), true);
    while (all_right.awaiting_answer())
        all_right.answer(all_right.plan().steps[static_cast<std::size_t>(all_right.shown())].bit);
    to.push_back(all_right.summary_text());
}

void add_diagrams(std::vector<Message>& to, const engine::ConversionTrace& trace) {
    using explain::DiagramHiding;
    for (const DiagramHiding hiding :
         {DiagramHiding::none, DiagramHiding::decision, DiagramHiding::decision_and_threshold}) {
        for (int step = 0; step < static_cast<int>(trace.steps.size()); ++step)
            add(to, explain::sar_diagram(trace, step, hiding).sentences);
        for (int cycle = 0; cycle < static_cast<int>(trace.cycles.size()); ++cycle)
            add(to, explain::delta_sigma_diagram(trace, cycle, hiding).sentences);
    }
}

// Every text built from one conversion, in the order the window shows them.
std::vector<Message> content(const engine::ConversionTrace& trace) {
    std::vector<Message> texts{explain::input_introduction(),       explain::sar_introduction(),
                               explain::delta_sigma_introduction(), explain::comparison_introduction(),
                               explain::last_step_note(trace),      explain::first_feedback_note(trace)};
    add_table(texts, explain::sar_table(trace));
    add_table(texts, explain::delta_sigma_table(trace));
    add_table(texts, explain::comparison_table(trace));
    add(texts, {explain::final_code_line(trace), explain::bit_stream_line(trace),
                explain::reset_stream_line(trace), explain::comparison_line(trace)});
    add_captions(texts, explain::sar_staircase_captions());
    add_captions(texts, explain::delta_sigma_captions());
    add_captions(texts, explain::transfer_curve_captions());
    add_captions(texts, explain::step_zoom_captions());
    add_captions(texts, explain::quantisation_error_captions());
    const int steps = static_cast<int>(trace.steps.size());
    for (int shown = 0; shown <= steps; ++shown)
        texts.push_back(explain::sar_staircase_summary(trace, shown, shown == steps));
    for (int shown : {0, 1, static_cast<int>(trace.cycles.size())})
        texts.push_back(explain::delta_sigma_summary(trace, shown));
    add(texts, {explain::transfer_curve_summary(trace, false), explain::transfer_curve_summary(trace, true)});
    add(texts, {explain::resolution_sentence(trace, explain::resolution(trace)),
                explain::worst_case_sentence(explain::worst_delta_sigma_errors(trace.settings))});
    add_diagrams(texts, trace);
    add_lesson(texts, trace);
    for (const handout::StreamStart start : {engine::StreamStart::reset, engine::StreamStart::last_bit}) {
        const handout::ConvertedInput input{"0.3", trace, start};
        add(texts, handout::worksheet_rules(input));
        const handout::Heading heading = handout::input_heading(explain::verbatim("Kelvasto"), input);
        add(texts, {heading.title, heading.settings, heading.start, handout::input_footer(input),
                    handout::input_footer(explain::verbatim("Kelvasto"), input)});
    }
    for (const explain::Table& table :
         {handout::reading_sar_table(trace), handout::reading_delta_sigma_table(trace, true),
          handout::reading_comparison_table(trace), handout::exact_values_table(trace)})
        add_table(texts, table);
    add(texts, handout::worksheet_fields());
    add(texts, handout::worksheet_answers(trace));
    add(texts, handout::worksheet_answer_values(trace));
    return texts;
}

// The texts as the window shows them in the language. Whether the catalogue took
// is what the texts themselves show: not a Japanese character in the English ones.
QStringList rendered(const std::vector<Message>& messages, const std::string& language) {
    language::speak(language, QStringLiteral(KELVASTO_CATALOGUE_DIR));
    EXPECT_EQ(language::spoken_language(), language);
    return explain::qt::message_texts(messages);
}

std::vector<std::string> digit_runs(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    std::vector<std::string> runs;
    for (const QRegularExpressionMatch& match : digits.globalMatch(text))
        runs.push_back(match.captured().toStdString());
    return runs;
}

class EnglishContent : public ::testing::TestWithParam<float> {
protected:
    void TearDown() override { language::speak("ja"); }
};

TEST_P(EnglishContent, KeepsEveryNumberAndLeavesNoJapanese) {
    // The window's default, and 4 bits with 12 cycles: other codes, streams and lessons.
    for (const engine::ConverterSettings settings :
         {engine::ConverterSettings{}, engine::ConverterSettings{4, 12}}) {
        const std::vector<Message> messages = content(engine::trace_conversion(GetParam(), settings));
        const QStringList japanese = rendered(messages, "ja");
        const QStringList english = rendered(messages, "en");
        ASSERT_EQ(english.size(), japanese.size());
        static const QRegularExpression japanese_character(
            QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
        for (qsizetype i = 0; i < english.size(); ++i) {
            SCOPED_TRACE(japanese[i].toStdString());
            EXPECT_EQ(digit_runs(english[i]), digit_runs(japanese[i])) << english[i].toStdString();
            EXPECT_FALSE(english[i].contains(japanese_character)) << english[i].toStdString();
        }
        // The Japanese rendering is Japanese indeed, so that the comparison above
        // compares two languages and not one text with itself.
        EXPECT_TRUE(japanese.join(QString()).contains(japanese_character));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, EnglishContent, ::testing::Values(0.3f, 0.7f));

}  // namespace
