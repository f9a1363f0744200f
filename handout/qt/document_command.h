// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "engine/converter_settings.h"
#include "handout/converted_input.h"

namespace handout {

enum class DocumentKind { handout, worksheet };

// The document of the kind for the inputs, as PDF bytes. Needs the application.
QByteArray document_pdf(DocumentKind kind, const std::vector<ConvertedInput>& inputs);

// kelvasto --handout FILE [TEXT...] and --worksheet FILE [TEXT...] run in two
// halves, so that a refused text is told before the toolkit starts and nothing is
// written.
//
// First every text is read, without the toolkit: on a text that is no number (the
// same line on stderr as --report) or settings out of range, the reason goes to
// stderr and nothing is returned; the exit status is then 2.
std::optional<std::vector<ConvertedInput>> read_document_inputs(const std::vector<std::string>& texts,
                                                                engine::ConverterSettings settings,
                                                                StreamStart start);
// Then the document is made offscreen and saved. Returns the exit status: 0, or 1
// with the reason on stderr if the file could not be written, any old file left as
// it was.
int write_document(DocumentKind kind, const std::string& file, const std::vector<ConvertedInput>& inputs);

}  // namespace handout
