// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_window.h"

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <optional>

#include "explain/qt/explanation_window.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/window_zoom.h"
#include "language/qt/spoken_language.h"
#include "lesson/lesson_state.h"
#include "lesson_link.h"
#include "lesson_panel.h"

namespace lesson {

using explain::qt::ExplanationWindow;

namespace {

// Walks a new panel to where the old one stood: on or off, its mode, the decisions
// shown and every answer given, those hidden again by going back included.
void walk_like(LessonPanel& panel, const LessonPanel& old) {
    if (!old.wanted()) return;
    const LessonState* was = old.lesson();
    panel.start(was != nullptr && was->predicting());
    // Without a lesson on both sides there are no steps to replay; the new panel stays on and
    // waits for a number.
    if (was == nullptr || panel.lesson() == nullptr) return;
    // Answers can lie beyond the decisions now shown, if the student went back. With 3 shown and
    // answers up to index 4, reached becomes 5: five decisions are replayed, then two are taken
    // back.
    int reached = was->shown();
    for (int i = 0; i < was->total(); ++i)
        if (was->answer_of(i)) reached = std::max(reached, i + 1);
    for (int i = 0; i < reached; ++i) {
        if (const std::optional<bool> answer = was->answer_of(i))
            panel.answer(*answer);
        else
            panel.next();
    }
    while (panel.lesson()->shown() > was->shown()) panel.back();
}

// An empty string stands for no saved language, the same form in which speak_again receives the
// choice of the desktop's language.
QString saved_choice() {
    const std::optional<std::string> language = language::saved_language();
    return language ? QString::fromStdString(*language) : QString();
}

}  // namespace

// made reads prepare_, choice_ and kept_, so the class must go on declaring them before window_:
// members are initialised in order of declaration.
LessonWindow::LessonWindow(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                           PrepareWindow prepare)
    : prepare_(std::move(prepare)), window_(made(QString::fromStdString(text), settings)) {
    if (start != LessonStart::on_request) {
        LessonPanel* panel = window_->findChild<LessonPanel*>();
        panel->start(start == LessonStart::predicting);
        panel->setFocus();
    }
    window_->show();
}

// Defined here, where ExplanationWindow is a complete type; the header only declares it, and
// unique_ptr needs the whole type to delete it.
LessonWindow::~LessonWindow() = default;

std::unique_ptr<ExplanationWindow> LessonWindow::made(const QString& text,
                                                      engine::ConverterSettings settings) {
    auto window = std::make_unique<ExplanationWindow>(text, settings);
    forms::remember_zoom(*window->zoom_box(), ExplanationWindow::kZoomKey);
    forms::remember_classroom(*window->classroom_box(), ExplanationWindow::kClassroomKey);
    // A choice made in this run comes before the saved one, so it holds even if saving failed.
    window->set_language_choice(choice_ ? *choice_ : saved_choice());
    window->set_language_kept(kept_);
    QObject::connect(window.get(), &ExplanationWindow::languageChosen, window.get(),
                     [this](const QString& language) { speak_again(language); });
    // Runs before the lesson is added, so prepare finds no lesson panel in the window yet.
    if (prepare_) prepare_(*window);
    add_lesson(*window);
    return window;
}

void LessonWindow::speak_again(const QString& language) {
    const std::optional<std::string> chosen =
        language.isEmpty() ? std::nullopt : std::optional(language.toStdString());
    // choice_ and kept_ must be set, and the new language spoken, before made builds the window,
    // which takes its texts and its language setting from them.
    choice_ = language;
    kept_ = language::save_language(chosen);
    // Whatever --lang said for this run, the user's choice now stands, kept or not.
    language::speak(chosen ? *chosen : language::desktop_language());
    const ExplanationWindow& old = *window_;
    std::unique_ptr<ExplanationWindow> window = made(old.input_text(), old.settings());
    window->set_zoom(old.zoom());
    window->all_digits_box()->setChecked(old.all_digits_box()->isChecked());
    window->classroom_box()->setChecked(old.classroom_box()->isChecked());
    window->reset_stream_box()->setChecked(old.reset_stream_box()->isChecked());
    window->restoreGeometry(old.saveGeometry());
    LessonPanel* panel = window->findChild<LessonPanel*>();
    // Comes after the new window has the old text and settings, so that the replayed answers meet
    // the same conversion.
    walk_like(*panel, *old.findChild<LessonPanel*>());
    // Shown before the old one hides, so that the application never has no window.
    window->show();
    if (panel->wanted()) panel->setFocus();
    window_->hide();
    // The old window is still emitting the signal that led here, so it is kept rather than
    // deleted. Going from A to B retires A; going on to C deletes A and retires B.
    retired_ = std::exchange(window_, std::move(window));
}

int run_lesson_window(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                      const PrepareWindow& prepare) {
    // A named object, so that the window lives until the event loop ends.
    const LessonWindow shown(text, settings, start, prepare);
    return QApplication::exec();
}

}  // namespace lesson
