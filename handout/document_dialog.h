#pragma once

#include <QString>
#include <optional>

#include "document_command.h"
#include "engine/converter_settings.h"

class QWidget;

namespace handout {

// The document of one text and settings, saved to the path. Returns what went
// wrong, in Japanese for a message box: a text that is no number, or the system's
// reason the file could not be written (any old file left as it was).
std::optional<QString> save_document(DocumentKind kind, const QString& path, const QString& text,
                                     engine::ConverterSettings settings);

// Asks in a file dialog over the parent where to save the document of the text and
// settings, saves it there, and tells in a message box if that failed. Cancelling
// the dialog writes nothing.
void save_document_with_dialog(QWidget& parent, DocumentKind kind, const QString& text,
                               engine::ConverterSettings settings);

}  // namespace handout
