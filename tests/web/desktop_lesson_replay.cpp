// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's lesson core answered as a student answers, for the browser edition's
// test to hold the page's score and summary against: desktop_lesson_replay TEXT BITS
// CYCLES ASKED HARDER, then one act a line on standard input ("one", "zero", "next",
// "threshold TYPED"); writes each decision's bit ("bits 0100…"), then the score and
// the summary as the desktop's lesson shows them.
#include <QCoreApplication>
#include <iostream>
#include <string>

#include "engine/conversion_trace.h"
#include "explain/qt/message_text.h"
#include "forms/number_text.h"
#include "lesson/lesson_plan.h"
#include "lesson/lesson_state.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 6) {
        std::cerr << "usage: desktop_lesson_replay TEXT BITS CYCLES ASKED HARDER < acts\n";
        return 2;
    }
    const forms::SingleFromText input = forms::text_to_single(argv[1]);
    if (!input.ok) return 1;
    const engine::ConversionTrace trace = engine::trace_conversion(
        input.value, {std::stoi(argv[2]), std::stoi(argv[3])}, engine::StreamStart::reset);
    lesson::LessonState state(lesson::make_lesson_plan(trace, std::stoi(argv[4])), true,
                              std::string(argv[5]) == "1");
    std::string bits;
    for (const lesson::LessonStep& step : state.plan().steps) bits += step.bit ? '1' : '0';
    std::cout << "bits " << bits << '\n';
    std::string act;
    while (std::getline(std::cin, act)) {
        // The desktop's panel takes no bit while a threshold is asked for.
        if ((act == "one" || act == "zero") && !state.awaiting_threshold())
            state.answer(act == "one");
        else if (act == "next")
            state.next();
        else if (act.rfind("threshold ", 0) == 0)
            state.answer_threshold(act.substr(10));
    }
    std::cout << "score " << explain::qt::message_text(state.score_text()).toStdString() << '\n';
    std::cout << "summary " << explain::qt::message_text(state.summary_text()).toStdString() << '\n';
    return 0;
}
