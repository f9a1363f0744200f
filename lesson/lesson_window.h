// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "engine/converter_settings.h"

namespace explain {

class ExplanationWindow;

// How the lesson panel stands when the window opens.
enum class LessonStart {
    on_request,  // off until the user turns it on: the window shows everything
    stepping,    // under way, a decision at a time
    predicting,  // under way, the student predicting each bit
};

// Opens the explanation window on the text and settings with its lesson panel, in
// the language the application speaks, and runs it until it is closed. Returns the exit status. A lesson
// under way at once holds the focus, so that 1, 0, Left and Right act at once rather than type into the input
// box. prepare, if given, sees the window before it shows: the place to connect its signals.
int run_lesson_window(const std::string& text, engine::ConverterSettings settings, LessonStart start,
                      const std::function<void(ExplanationWindow&)>& prepare = {});

}  // namespace explain
