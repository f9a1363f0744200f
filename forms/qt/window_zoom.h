// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>

class QSpinBox;
class QString;
class QWidget;

namespace forms {

// How far a teaching window may be enlarged for the back row, in percent, and the
// step of the zoom keys and of the window's own zoom box.
inline constexpr int kLeastZoom = 100;
inline constexpr int kMostZoom = 300;
inline constexpr int kZoomStep = 25;

// A window's zoom box, kLeastZoom to kMostZoom in steps of kZoomStep, shown with its
// unit and named for a screen reader.
QSpinBox* zoom_box(QWidget* parent, const QString& name);

// The unzoomed font scaled to the zoom, in percent, set on the window and given back
// for what the window draws apart from its widgets.
QFont apply_zoom(QWidget& window, const QFont& unzoomed, int percent);

// Sets the zoom box to the zoom the user chose last under the key and keeps each new
// choice there, in the user's settings of the program (on Linux
// $XDG_CONFIG_HOME/Kelvasto/kelvasto.conf). Only the windows opened for a user call
// this; the main window reads and writes no settings.
void remember_zoom(QSpinBox& zoom, const char* key);

// The standard zoom keys on a window (QKeySequence::ZoomIn and ZoomOut, Ctrl+0 to
// reset), each moving the window's zoom box, which keeps the value in its range.
void bind_zoom_keys(QWidget& window, QSpinBox& zoom);

// The window's opening size: its preferred size, bounded by its screen's free area
// less room for the frame, so that it opens inside every school screen.
void open_within_screen(QWidget& window, QSize preferred, QSize frame_room);

}  // namespace forms
