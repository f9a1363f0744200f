// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_services.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QShortcut>
#include <QStandardPaths>
#include <algorithm>

#include "form_accessibility.h"
#include "printed_form.h"
#include "saved_file.h"
#include "widget_png.h"
#include "window_zoom.h"

namespace forms {

// The services' words are in the language the application speaks; the main
// window's mode installs no catalogue, so there they stay Japanese.

FormServices::FormServices(PrintedForm& form) : QObject(&form), form_(form) {
    add_service(tr("コピー"), QKeySequence::Copy, &FormServices::copy_text);
    add_service(tr("画像を保存…"), QKeySequence::Save, &FormServices::save_picture);
    add_service(tr("印刷…"), QKeySequence::Print, &FormServices::print_form);
    add_zoom_keys();
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&form, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { context_menu()->popup(form_.mapToGlobal(position)); });
    // A text box takes the Copy key for itself even with nothing selected; then the
    // key is left to the form.
    for (QLineEdit* box : form.findChildren<QLineEdit*>()) box->installEventFilter(this);
}

FormServices* FormServices::of(const PrintedForm& form) {
    for (QObject* child : form.children()) {
        if (auto* services = dynamic_cast<FormServices*>(child)) return services;
    }
    return nullptr;
}

void FormServices::add_service(const QString& text, QKeySequence::StandardKey key,
                               void (FormServices::*run)()) {
    auto* action = new QAction(text, &form_);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, run);
    form_.addAction(action);
    services_.push_back(action);
}

// The whole form larger or smaller by the standard zoom keys, for a projector: for
// this run only, so nothing is kept.
void FormServices::add_zoom_keys() {
    const auto bind = [this](const QKeySequence& key, auto zoom_of) {
        auto* shortcut = new QShortcut(key, &form_);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, zoom_of] { form_.set_zoom(zoom_of(form_.zoom())); });
    };
    bind(QKeySequence::ZoomIn, [](int percent) { return percent + kZoomStep; });
    bind(QKeySequence::ZoomOut, [](int percent) { return percent - kZoomStep; });
    bind(QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return kLeastZoom; });
}

QMenu* FormServices::context_menu() {
    if (menu_ == nullptr) {
        menu_ = new QMenu(&form_);
        menu_->addActions(services_);
    }
    return menu_;
}

bool FormServices::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && key->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
            key->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FormServices::copy_text() {
    const QString text = printed_text(form_);
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void FormServices::save_picture() {
    auto* dialog = new QFileDialog(&form_, tr("画像を保存"),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   tr("PNG 画像 (*.png)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(form_.windowTitle() + QStringLiteral(".png"));
    connect(dialog, &QFileDialog::fileSelected, this, &FormServices::write_picture);
    dialog->open();
}

void FormServices::write_picture(const QString& path) {
    // Form1 speaks Japanese in every language, and so does its message.
    if (const auto failed = save_file(path, picture_png(form_), "ja")) {
        show_failure(tr("「%1」に保存できませんでした。\n%2").arg(path, *failed));
    }
}

QPrinter& FormServices::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void FormServices::print_form() {
    auto* dialog = new QPrintDialog(&printer(), &form_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, &FormServices::paint_on_printer);
    dialog->open();
}

// The form is painted afresh on the printer's own painter, so text and controls
// come out at the printer's resolution.
void FormServices::paint_on_printer() {
    QPrinter& printer = this->printer();
    QPainter painter;
    if (!painter.begin(&printer)) {
        show_failure(tr("印刷を始められませんでした。"));
        return;
    }
    // Recorded as drawing commands first: a widget rendered straight onto a printer
    // would come out as one picture of pixels rather than as text and lines. The
    // recording plays back at its true size in inches, made smaller only to fit the page.
    QPicture drawing;
    form_.render(&drawing, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double to_printer = static_cast<double>(printer.resolution()) / drawing.logicalDpiX();
    const double fit = std::min(
        {1.0, page.width() / (form_.width() * to_printer), page.height() / (form_.height() * to_printer)});
    painter.scale(fit, fit);
    painter.drawPicture(0, 0, drawing);
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        show_failure(tr("印刷できませんでした。"));
    }
}

void FormServices::show_failure(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, form_.windowTitle(), text, QMessageBox::Ok, &form_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void install_form_services(PrintedForm& form, const FormSettings& settings) {
    new FormServices(form);
    install_form_accessibility(form, settings);
}

}  // namespace forms
