// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QWidget;

namespace forms {

// A plot as SVG vectors: lines stay lines at any size.
QByteArray svg_picture(QWidget& view, const QString& title);

// Writes the plot to the file, as SVG if its name ends in .svg and as PNG
// otherwise. Returns the system's reason when the file could not be written.
std::optional<QString> save_picture(QWidget& view, const QString& path, const QString& title);

}  // namespace forms
