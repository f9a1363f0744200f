#pragma once

#include <functional>

#include "desktop/desktop_request.h"

namespace explain {

// Opens the explanation window for the request's first text (0.3 if none), bits
// and cycles, and runs it until it is closed. Returns the exit status. prepare, if
// given, sees the window before it shows: the place to connect its signals.
class ExplanationWindow;
int run_explain_window(const desktop::DesktopRequest& request,
                       const std::function<void(ExplanationWindow&)>& prepare = {});

}  // namespace explain
