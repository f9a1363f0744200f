// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenshot_command.h"

#include <QStringDecoder>
#include <iostream>

#include "form1_picture.h"
#include "forms/number_text.h"
#include "forms/qt/program_name.h"
#include "forms/qt/saved_file.h"
#include "forms/refused_text.h"
#include "language/said.h"

namespace window {

int run_screenshot_command(const std::string& file, const std::optional<std::string>& input) {
    Form1Picture picture;
    if (input) {
        // Checked as bytes: the box would replace bad bytes and cut a long text.
        if (const auto refusal = forms::text_entry_refusal(*input)) {
            std::cerr << forms::stderr_line(forms::refused_text(*input, *refusal)) << '\n';
            return 2;
        }
        // A byte order mark at the start is part of the text, as it is for --report.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        picture.type(decode(*input));
    }
    if (const auto error = picture.press()) {
        std::cerr << forms::stderr_line(forms::refused_text(error->text(), error->refusal())) << '\n';
        return 2;
    }
    const QString path = QString::fromStdString(file);
    if (const auto failed = forms::save_file(path, picture.png(), language::told_language())) {
        std::cerr << forms::could_not_write_line(path, *failed) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace window
