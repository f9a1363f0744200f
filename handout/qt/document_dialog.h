// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "document_command.h"
#include "engine/converter_settings.h"

class QWidget;

namespace handout {

// A window's text read as a document's one input, or why it is no number, in
// Japanese for a message box.
std::variant<std::vector<ConvertedInput>, QString> read_window_input(const QString& text,
                                                                     engine::ConverterSettings settings);

// The document of the inputs, saved to the path. Returns the message for a box if
// no font can draw its digits and Latin letters (nothing is written), or if the
// file could not be written, with the system's reason; any old file stays.
std::optional<QString> save_document(DocumentKind kind, const QString& path,
                                     const std::vector<ConvertedInput>& inputs);

// For a text that is a number, asks in a file dialog over the parent where to save
// the document of the text and settings and saves it there; a refused text or a
// failed write is told in a message box. Cancelling the dialog writes nothing.
void save_document_with_dialog(QWidget& parent, DocumentKind kind, const QString& text,
                               engine::ConverterSettings settings);

}  // namespace handout
