// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain_signal.h"

#include <QCheckBox>
#include <memory>

#include "explain/qt/explanation_window.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/window_zoom.h"
#include "language/qt/spoken_language.h"
#include "oversampling/qt/signal_window.h"

namespace desktop {

namespace {

// Opens, raises and remakes a single signal window at the request of an explanation window.
// serve() connects each explanation window to open() and, if a signal window made in another
// language still exists, replaces it through speak_again(). Both paths build it with made_window()
// and record the language next to it, which the next serve() compares. A closed window deletes
// itself and window_ turns null, so open() then makes a new one.
oversampling::SignalWindow* made_window() {
    auto* made = new oversampling::SignalWindow;
    forms::remember_zoom(*made->zoom_box(), oversampling::SignalWindow::kZoomKey);
    forms::remember_classroom(*made->classroom_box(), oversampling::SignalWindow::kClassroomKey);
    made->setAttribute(Qt::WA_DeleteOnClose);
    return made;
}

}  // namespace

// Deleting null does nothing, so this also holds when no window was opened or it has been closed
// and freed.
ExplanationSignal::~ExplanationSignal() { delete window_.data(); }

void ExplanationSignal::serve(explain::qt::ExplanationWindow& window) {
    // The connection ends with the explanation window, its context object; the lambda keeps a
    // pointer to this object, which must still exist when the signal comes.
    QObject::connect(&window, &explain::qt::ExplanationWindow::signalRequested, &window, [this] { open(); });
    if (window_ != nullptr && made_in_ != language::spoken_language()) speak_again();
}

void ExplanationSignal::open() {
    if (window_ == nullptr) {
        window_ = made_window();
        made_in_ = language::spoken_language();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void ExplanationSignal::speak_again() {
    // Owned here so that the old window outlives the copying below and is freed on return.
    const std::unique_ptr<oversampling::SignalWindow> old(window_.data());
    window_ = made_window();
    made_in_ = language::spoken_language();
    window_->set_choice(old->choice());
    const oversampling::CycleWindow shown = old->cycle_window();
    window_->set_cycle_window(shown.first, shown.count);
    window_->set_zoom(old->zoom());
    window_->classroom_box()->setChecked(old->classroom_box()->isChecked());
    window_->restoreGeometry(old->saveGeometry());
    // Shown before the old one goes, so that the application never has no window.
    if (old->isVisible()) window_->show();
}

}  // namespace desktop
