// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_png.h"

#include <QBuffer>
#include <QPixmap>

namespace forms {

// Renders the widget into a pixmap and encodes it through an in-memory buffer that writes into the
// returned array.
QByteArray picture_png(QWidget& widget) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    widget.grab().save(&buffer, "PNG");
    return png;
}

}  // namespace forms
