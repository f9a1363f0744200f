/*
 * Builds the window as a local object, so it lives until the event loop returns, and relies on the
 * caller having created the QApplication.
 */
#include "run_explain_window.h"

#include <QApplication>

#include "explanation_window.h"

namespace explain {

int run_explain_window(const desktop::DesktopRequest& request,
                       const std::function<void(ExplanationWindow&)>& prepare) {
    const QString text =
        request.texts.empty() ? QStringLiteral("0.3") : QString::fromStdString(request.texts.front());
    ExplanationWindow window(text, {request.bits, request.cycles});
    if (prepare) prepare(window);
    window.show();
    return QApplication::exec();
}

}  // namespace explain
