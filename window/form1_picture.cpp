// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_picture.h"

#include "form1.h"
#include "forms/qt/widget_png.h"

namespace window {

Form1Picture::Form1Picture() : form_(std::make_unique<Form1>()) {}

// Defaulted here, where Form1 is a complete type: the header only forward-declares it, and the
// unique_ptr cannot delete an incomplete one.
Form1Picture::~Form1Picture() = default;

void Form1Picture::type(const QString& text) { form_->Text1()->setText(text); }

// Runs the report directly instead of clicking Command1, so an error returns to the caller and no
// message box opens.
std::optional<engine::InputError> Form1Picture::press() { return form_->run_report(); }

void Form1Picture::show_start_of_input() { form_->Text1()->setCursorPosition(0); }

QSizeF Form1Picture::size() const { return form_->size(); }

void Form1Picture::paint(QPainter& painter) {
    form_->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

QByteArray Form1Picture::png() { return forms::picture_png(*form_); }

}  // namespace window
