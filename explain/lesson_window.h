#pragma once

#include <functional>

#include "desktop/desktop_request.h"

namespace explain {

// Opens the explanation window on the request's text, bits and cycles with its
// lesson panel, and runs it until it is closed. For a lesson the lesson is under
// way at once, in predict mode if asked, with the focus on it so that 1, 0, Left
// and Right act at once rather than type into the input box. prepare, if given,
// sees the window before it shows: the place to connect its signals.
class ExplanationWindow;
int run_lesson_window(const desktop::DesktopRequest& request,
                      const std::function<void(ExplanationWindow&)>& prepare = {});

}  // namespace explain
