// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

#include "engine/conversion_report.h"

namespace window {

class Form1;

// Form1 built offscreen after Load, for a picture of it after one press: the
// --screenshot file and the main window on a document's page.
class Form1Picture {
public:
    Form1Picture();
    ~Form1Picture();

    // Puts the text into the input box in place of Load's.
    void type(const QString& text);
    // Presses the button once: the report for the box's text, or why it is no
    // number. The box stays as typing left it, scrolled to the text's end, as on screen.
    std::optional<engine::InputError> press();
    // Scrolls the box to the start of its text, which is what a reader of a page
    // needs to see: a box that no longer has the focus shows its start.
    void show_start_of_input();

    // The window's size in logical pixels.
    QSizeF size() const;
    // Draws the window at its own size from the painter's origin, as vectors, so its
    // printed report stays text.
    void paint(QPainter& painter);
    // The window as drawn on screen, as PNG bytes.
    QByteArray png();

private:
    std::unique_ptr<Form1> form_;
};

}  // namespace window
