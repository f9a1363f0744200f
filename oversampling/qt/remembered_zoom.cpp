// SPDX-License-Identifier: GPL-3.0-or-later
#include "remembered_zoom.h"

#include "forms/qt/user_settings.h"
#include "signal_window.h"

namespace oversampling {

namespace {

// Restores the window's zoom from the user's settings and stores each later change under the same
// key.
constexpr const char* kZoomKey = "signal/zoom";

}  // namespace

void remember_zoom(SignalWindow& window) {
    window.set_zoom(forms::user_settings()->value(QLatin1String(kZoomKey), SignalWindow::kLeastZoom).toInt());
    // Connected after the restore, so that applying the stored zoom writes nothing back.
    QObject::connect(&window, &SignalWindow::zoomChanged, &window,
                     [](int percent) { forms::user_settings()->setValue(QLatin1String(kZoomKey), percent); });
}

}  // namespace oversampling
