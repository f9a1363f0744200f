// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "window/form1_picture.h"

namespace handout {

// The main window as it looks after one press on a text, on a page.
class MainWindowOnPage {
public:
    // The text must be one the converters take.
    explicit MainWindowOnPage(const QString& input_text);

    // The window's width over its height.
    double aspect() const;
    // Draws the window into the target as vectors, so its printed report stays text
    // in the document, keeping its proportions from the target's top-left corner,
    // framed by a hairline. Returns the rectangle it took.
    QRectF paint(QPainter& painter, const QRectF& target);

private:
    window::Form1Picture window_;
};

}  // namespace handout
