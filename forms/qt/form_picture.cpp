/*
 * Grabs the widget as a pixmap and encodes it as PNG in memory.
 */
#include "form_picture.h"

#include <QBuffer>
#include <QPixmap>

namespace forms {

QByteArray form_picture_png(QWidget& form) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    form.grab().save(&buffer, "PNG");
    return png;
}

}  // namespace forms
