// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_run.h"

#include <QApplication>

#include "forms/qt/classroom_display.h"
#include "forms/qt/window_zoom.h"
#include "signal_window.h"

namespace oversampling {

int run_signal_window(const SignalChoice& choice) {
    SignalWindow window(choice);
    // Restored before show(), so that the first showEvent() splits settings and plots once,
    // already at the remembered zoom.
    forms::remember_zoom(*window.zoom_box(), SignalWindow::kZoomKey);
    forms::remember_classroom(*window.classroom_box(), SignalWindow::kClassroomKey);
    window.show();
    // The window is a local, so it lives until the event loop ends.
    return QApplication::exec();
}

}  // namespace oversampling
