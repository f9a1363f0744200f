// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/converter_settings.h"

namespace explain::qt {
class ExplanationWindow;
}  // namespace explain::qt

namespace lesson {

// How the lesson panel stands when the window opens.
enum class LessonStart {
    on_request,  // off until the user turns it on: the window shows everything
    stepping,    // under way, a decision at a time
    predicting,  // under way, the student predicting each bit
};

// See each window before it shows: the place to connect its signals.
using PrepareWindow = std::function<void(explain::qt::ExplanationWindow&)>;

// The explanation window with its lesson panel, as a user has it: opened on the text
// and settings, in the language the application speaks, its zoom, language choice and
// the lesson's cycles asked and start remembered. A lesson under way at once holds the focus, so that 1, 0,
// Left and Right act at once rather than type into the input box. Choosing another language in its settings
// saves the choice, makes the application speak it and makes the window again in it, with the text, settings,
// zoom, place on the screen and the lesson where they were; prepare sees the new window too. A choice that
// cannot be saved holds for this run, and the window says that it is not kept.
class LessonWindow {
public:
    LessonWindow(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                 PrepareWindow prepare = {});
    ~LessonWindow();
    LessonWindow(const LessonWindow&) = delete;
    LessonWindow& operator=(const LessonWindow&) = delete;

    // The window shown now.
    explain::qt::ExplanationWindow& window() const { return *window_; }

private:
    std::unique_ptr<explain::qt::ExplanationWindow> made(const QString& text,
                                                         engine::ConverterSettings settings);
    void speak_again(const QString& language);

    PrepareWindow prepare_;
    // The language chosen in this run, if any, and whether it was saved.
    std::optional<QString> choice_;
    bool kept_ = true;
    std::unique_ptr<explain::qt::ExplanationWindow> window_;
    // The window before the last change of language: it cannot go while its own
    // choice is still being told, so it goes at the next change, or with this.
    std::unique_ptr<explain::qt::ExplanationWindow> retired_;
};

// Opens a LessonWindow and runs it until it is closed. Returns the exit status.
int run_lesson_window(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                      const PrepareWindow& prepare = {});

}  // namespace lesson
