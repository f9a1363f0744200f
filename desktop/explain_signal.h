// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <string>

namespace explain::qt {
class ExplanationWindow;
}

namespace oversampling {
class SignalWindow;
}

namespace desktop {

// The window 信号 of one 解説, whichever of its windows is shown: 「信号…」 opens it
// beside 解説 at 信号's own remembered zoom, or brings it forward if it is open, and
// closing it frees it. Once 解説 is made again in another language, 信号 is made
// again in that language too, with its settings, cycles shown, zoom and place.
class ExplanationSignal {
public:
    ExplanationSignal() = default;
    ~ExplanationSignal();
    ExplanationSignal(const ExplanationSignal&) = delete;
    ExplanationSignal& operator=(const ExplanationSignal&) = delete;

    // Each window of the 解説, as it is made: the first and every one after a change
    // of language.
    void serve(explain::qt::ExplanationWindow& window);

    // The one open now, if any.
    oversampling::SignalWindow* window() const { return window_; }

private:
    void open();
    void speak_again();

    QPointer<oversampling::SignalWindow> window_;
    std::string made_in_;  // the language the application spoke when window_ was made
};

}  // namespace desktop
