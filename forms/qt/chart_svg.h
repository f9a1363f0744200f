// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

class QWidget;

namespace forms {

// A plot as SVG vectors: lines stay lines at any size.
QByteArray svg_picture(QWidget& view, const QString& title);

enum class PictureFormat { png, svg };

// The picture format a file's name asks for by its suffix, in any case: none for a
// name with another suffix or none.
std::optional<PictureFormat> picture_format_named(const QString& path);

// Writes the plot to the file in the format. Returns the reason, in the language
// given (saved_file.h), when the file could not be written.
std::optional<QString> save_picture(QWidget& view, const QString& path, const QString& title,
                                    PictureFormat format, std::string_view language);

}  // namespace forms
