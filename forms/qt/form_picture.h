#pragma once

#include <QByteArray>
#include <QWidget>

namespace forms {

// The form as it is drawn on screen, its controls and printed text, as PNG bytes.
QByteArray form_picture_png(QWidget& form);

}  // namespace forms
