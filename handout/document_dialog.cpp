/*
 * Saves the document of a single text as a PDF and words failures in Japanese. The dialog function
 * only asks for a path and shows the outcome; reading, drawing and writing are left to
 * save_document, where an empty optional means success. The path is asked for first, so a refused
 * text is told only after a file has been chosen, with nothing written.
 */
#include "document_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "engine/conversion_report.h"
#include "forms/qt/saved_file.h"
#include "window/input_error_text.h"

namespace handout {

namespace {

QString dialog_title(DocumentKind kind) {
    return kind == DocumentKind::handout ? QStringLiteral("配布資料を保存")
                                         : QStringLiteral("ワークシートを保存");
}

QString suggested_name(DocumentKind kind) {
    return kind == DocumentKind::handout ? QStringLiteral("配布資料.pdf")
                                         : QStringLiteral("ワークシート.pdf");
}

}  // namespace

std::optional<QString> save_document(DocumentKind kind, const QString& path, const QString& text,
                                     engine::ConverterSettings settings) {
    std::vector<ConvertedInput> inputs;
    try {
        // A list of one, so an empty text is parsed as typed and not swapped for the starting
        // text. Only InputError is caught: std::invalid_argument for the settings passes on to the
        // caller.
        inputs = convert_inputs({text.toStdString()}, settings);
    } catch (const engine::InputError& error) {
        // Both values go into one arg() call, so a %2 typed in the text is not itself replaced.
        return QStringLiteral("「%1」は使えません。\n%2")
            .arg(text, QString::fromStdString(window::japanese_reason(error.refusal())));
    }
    if (const auto failed = forms::save_file(path, document_pdf(kind, inputs))) {
        return QStringLiteral("%1 に保存できませんでした。\n%2").arg(path, *failed);
    }
    return std::nullopt;
}

void save_document_with_dialog(QWidget& parent, DocumentKind kind, const QString& text,
                               engine::ConverterSettings settings) {
    const QString path = QFileDialog::getSaveFileName(&parent, dialog_title(kind), suggested_name(kind),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (const auto failed = save_document(kind, path, text, settings)) {
        QMessageBox::warning(&parent, dialog_title(kind), *failed);
    }
}

}  // namespace handout
