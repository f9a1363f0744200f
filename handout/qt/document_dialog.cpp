// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "engine/conversion_report.h"
#include "forms/qt/application.h"
#include "forms/qt/refusal_text.h"
#include "forms/qt/saved_file.h"
#include "language/qt/spoken_language.h"

namespace handout {

namespace {

// Turns a window's text into a saved PDF and tells of trouble in message boxes.
// save_document_with_dialog converts the text first, so a refused text is reported before a path
// is asked for, then passes path and inputs to save_document. Both helpers return a failure as
// text ready to show: read_window_input in place of the inputs, save_document in an optional that
// is empty on success.
struct SavingWords {
    Q_DECLARE_TR_FUNCTIONS(handout::saving)
};

QString dialog_title(DocumentKind kind) {
    return kind == DocumentKind::handout ? SavingWords::tr("配布資料を保存")
                                         : SavingWords::tr("ワークシートを保存");
}

QString suggested_name(DocumentKind kind) {
    return kind == DocumentKind::handout ? SavingWords::tr("配布資料.pdf")
                                         : SavingWords::tr("ワークシート.pdf");
}

}  // namespace

std::variant<std::vector<ConvertedInput>, QString> read_window_input(const QString& text,
                                                                     engine::ConverterSettings settings) {
    // Only engine::InputError becomes a message; any other exception goes on to the caller.
    try {
        return convert_inputs({text.toStdString()}, settings);
    } catch (const engine::InputError& error) {
        return forms::refusal_message(error.text(), error.refusal());
    }
}

std::optional<QString> save_document(DocumentKind kind, const QString& path,
                                     const std::vector<ConvertedInput>& inputs) {
    // Tested before the document is built, so that without such a font save_file is not reached.
    if (!forms::latin_text_drawable()) {
        return SavingWords::tr(
            "英字と数字を描けるフォントがないため、文書を保存しませんでした。\n"
            "Debian のパッケージ fonts-vlgothic を入れてください。");
    }
    if (const auto failed = forms::save_file(path, document_pdf(kind, inputs), language::spoken_language())) {
        // The two-argument arg fills both places in one pass, so a path that itself contains %2 is
        // left as it is.
        return SavingWords::tr("%1 に保存できませんでした。\n%2").arg(path, *failed);
    }
    return std::nullopt;
}

void save_document_with_dialog(QWidget& parent, DocumentKind kind, const QString& text,
                               engine::ConverterSettings settings) {
    const auto input = read_window_input(text, settings);
    // Null here means the variant holds the inputs, so the std::get further down cannot throw.
    if (const auto* refusal = std::get_if<QString>(&input)) {
        QMessageBox::warning(&parent, dialog_title(kind), *refusal);
        return;
    }
    const QString path = QFileDialog::getSaveFileName(&parent, dialog_title(kind), suggested_name(kind),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (const auto failed = save_document(kind, path, std::get<std::vector<ConvertedInput>>(input))) {
        QMessageBox::warning(&parent, dialog_title(kind), *failed);
    }
}

}  // namespace handout
