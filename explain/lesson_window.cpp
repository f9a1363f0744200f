/*
 * Opens the explanation window through run_explain_window and adds the lesson panel once the
 * caller's hook has run. Only lesson mode goes on to start the lesson and then move the focus to
 * the panel.
 */
#include "lesson_window.h"

#include "explanation_window.h"
#include "lesson_link.h"
#include "lesson_panel.h"
#include "run_explain_window.h"

namespace explain {

int run_lesson_window(const desktop::DesktopRequest& request,
                      const std::function<void(ExplanationWindow&)>& prepare) {
    return run_explain_window(request, [&request, &prepare](ExplanationWindow& window) {
        if (prepare) prepare(window);
        LessonPanel* panel = add_lesson(window);
        if (request.mode != desktop::DesktopRequest::Mode::lesson) return;
        panel->start(request.predict);
        panel->setFocus();
    });
}

}  // namespace explain
