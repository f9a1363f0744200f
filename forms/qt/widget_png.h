// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QWidget>

namespace forms {

// A widget as it is drawn on screen, as PNG bytes: for a form, its controls and
// printed text.
QByteArray picture_png(QWidget& widget);

}  // namespace forms
