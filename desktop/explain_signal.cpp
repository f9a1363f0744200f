// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain_signal.h"

#include "explain/qt/explanation_window.h"
#include "oversampling/qt/remembered_zoom.h"
#include "oversampling/qt/signal_window.h"

namespace desktop {

void connect_signal_request(explain::qt::ExplanationWindow& window) {
    QObject::connect(&window, &explain::qt::ExplanationWindow::signalRequested, &window, [] {
        auto* shown = new oversampling::SignalWindow;
        oversampling::remember_zoom(*shown);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->show();
    });
}

}  // namespace desktop
