// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain_documents.h"

#include "explain/qt/explanation_window.h"
#include "handout/qt/document_dialog.h"

namespace desktop {

// Joins the window's two document signals to one save dialog, which gets the input text and
// settings as they stand when the signal arrives.
void connect_document_requests(explain::qt::ExplanationWindow& window) {
    auto save = [&window](handout::DocumentKind kind) {
        handout::save_document_with_dialog(window, kind, window.input_text(), window.settings());
    };
    // The slot holds its own copy of save, because the local ends with this function.
    QObject::connect(&window, &explain::qt::ExplanationWindow::handoutRequested, &window,
                     [save] { save(handout::DocumentKind::handout); });
    QObject::connect(&window, &explain::qt::ExplanationWindow::worksheetRequested, &window,
                     [save] { save(handout::DocumentKind::worksheet); });
}

}  // namespace desktop
