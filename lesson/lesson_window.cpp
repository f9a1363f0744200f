// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window.h"

#include <QApplication>

#include "explain/explanation_window.h"
#include "explain/remembered_zoom.h"
#include "lesson_link.h"
#include "lesson_panel.h"

namespace explain {

// Runs the explanation window with its lesson panel until the event loop ends. It needs an
// existing QApplication. prepare runs before the panel is added and before any lesson starts, so
// it sees the window without them.
int run_lesson_window(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                      const std::function<void(ExplanationWindow&)>& prepare) {
    ExplanationWindow window(QString::fromStdString(text), settings);
    remember_zoom(window);
    if (prepare) prepare(window);
    // The panel and its link are children of the window and go with it, so nothing is deleted
    // here.
    LessonPanel* panel = add_lesson(window);
    if (start != LessonStart::on_request) {
        panel->start(start == LessonStart::predicting);
        panel->setFocus();
    }
    window.show();
    return QApplication::exec();
}

}  // namespace explain
