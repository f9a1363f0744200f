#pragma once

#include <QByteArray>
#include <string>
#include <vector>

#include "converted_input.h"
#include "engine/converter_settings.h"

namespace handout {

enum class DocumentKind { handout, worksheet };

// The document of the kind for the inputs, as PDF bytes.
QByteArray document_pdf(DocumentKind kind, const std::vector<ConvertedInput>& inputs);

// kelvasto --handout FILE [TEXT...] and --worksheet FILE [TEXT...]: every text read
// first, the document made offscreen and saved. Returns the exit status: 0; 2 with
// the same line as --report for a text that is no number, or for settings out of
// range, before anything is written; 1 if the file could not be written, the old
// file (if any) left as it was.
int run_document_command(DocumentKind kind, const std::string& file, const std::vector<std::string>& texts,
                         engine::ConverterSettings settings);

}  // namespace handout
