// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_command.h"

#include <iostream>

#include "document_pages.h"
#include "engine/conversion_report.h"
#include "forms/qt/program_name.h"
#include "forms/qt/saved_file.h"
#include "forms/refused_text.h"
#include "handout/handout_content.h"
#include "handout/worksheet_content.h"
#include "language/said.h"

namespace handout {

// The inputs are passed twice because the content refers to them by index, so both arguments must
// be the same list.
QByteArray document_pdf(DocumentKind kind, const std::vector<ConvertedInput>& inputs) {
    switch (kind) {
        case DocumentKind::handout: return document_pages(handout_content(inputs), inputs);
        case DocumentKind::worksheet: return document_pages(worksheet_content(inputs), inputs);
    }
    // Reached only by a value that is none of the enumerators, which gives empty bytes.
    return {};
}

// Both refusals print their reason here and return nullopt, so the caller has only the exit status
// left to set. An empty list of texts is no refusal: it stands for the default text.
std::optional<std::vector<ConvertedInput>> read_document_inputs(const std::vector<std::string>& texts,
                                                                engine::ConverterSettings settings,
                                                                StreamStart start) {
    // Checked here rather than caught from the conversion, whose reason is English
    // alone: the line is the terminal's, in the run's language.
    if (!settings.valid()) {
        std::cerr << forms::stderr_line(language::said(KELVASTO_TRANSLATABLE(
                         "terminal::documents",
                         "ビット数は 1 から 16、サイクル数は 1 から 4096 にしてください")))
                  << '\n';
        return std::nullopt;
    }
    try {
        return convert_inputs(texts, settings, start);
    } catch (const engine::InputError& error) {
        // Conversion stops at the first refused text, so one line is printed even if several are
        // bad.
        std::cerr << forms::stderr_line(forms::refused_text(error.text(), error.refusal())) << '\n';
    }
    return std::nullopt;
}

int write_document(DocumentKind kind, const std::string& file, const std::vector<ConvertedInput>& inputs) {
    const QString path = QString::fromStdString(file);
    // The PDF is complete in memory before save_file is entered, so the drawing is over by the
    // time the file is touched.
    if (const auto failed = forms::save_file(path, document_pdf(kind, inputs), language::told_language())) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        // Kept apart from the 2 of a refused input, so a script can tell the two failures apart.
        return 1;
    }
    return 0;
}

}  // namespace handout
