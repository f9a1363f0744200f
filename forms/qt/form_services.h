// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPrinter>
#include <QString>
#include <memory>

#include "forms/form_settings.h"

class QAction;
class QMenu;

namespace forms {

class PrintedForm;

// What the run time offers on every form's surface, as a text box offers its own
// edit menu: copy the printed text, save the form's picture, print the form, from
// the standard keys and from the surface's context menu; and the standard zoom keys
// with Ctrl+0, which scale the whole form (PrintedForm::set_zoom). The form needs no
// code of its own for any of it.
class FormServices : public QObject {
    Q_DECLARE_TR_FUNCTIONS(forms::FormServices)

public:
    explicit FormServices(PrintedForm& form);
    // The services the run time gave the form.
    static FormServices* of(const PrintedForm& form);

    // The printed text on the clipboard, as plain text; nothing printed, nothing copied.
    void copy_text();
    // Asks for a file and saves the form's picture there as PNG.
    void save_picture();
    // Asks for a printer and prints the form on it.
    void print_form();

    // The menu a right-click on the surface or the Menu key opens, made when first asked for.
    QMenu* context_menu();
    // The printer the print dialog sets up; it keeps its settings from one print to
    // the next. Made on first use, as opening the print system takes time.
    QPrinter& printer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void add_service(const QString& text, QKeySequence::StandardKey key, void (FormServices::*run)());
    void add_zoom_keys();
    void write_picture(const QString& path);
    void paint_on_printer();
    void show_failure(const QString& text);

    PrintedForm& form_;
    QList<QAction*> services_;
    QMenu* menu_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

// Gives the form its services and its accessibility: called once by the form.
void install_form_services(PrintedForm& form, const FormSettings& settings);

}  // namespace forms
