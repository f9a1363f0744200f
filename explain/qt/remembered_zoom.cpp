// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_zoom.h"

#include "explanation_window.h"
#include "forms/qt/user_settings.h"

namespace explain::qt {

namespace {

constexpr const char* kZoomKey = "explanation/zoom";

}  // namespace

void remember_zoom(ExplanationWindow& window) {
    // Restored before the connection below exists, so a signal raised by this call writes nothing
    // back to the settings.
    window.set_zoom(
        forms::user_settings()->value(QLatin1String(kZoomKey), ExplanationWindow::kLeastZoom).toInt());
    // The window is also the context object, so the connection ends with it.
    QObject::connect(&window, &ExplanationWindow::zoomChanged, &window,
                     [](int percent) { forms::user_settings()->setValue(QLatin1String(kZoomKey), percent); });
}

}  // namespace explain::qt
